#include "stage/aim/PlayerController.h"

#include "framework/components/SoundBehaviour.h"
#include "framework/services/Config.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

namespace {
const bool reset = RunReset::Register([] { PlayerController::This.Reset(); });
}

void PlayerController::OnCreated() {
    This = this;
    TouchBehaviour::OnCreated();
    m_bgsound = gameObject().GetComponentInChildren<BgsoundBehaviour>(true);
}

void PlayerController::OnDestroyed() {
    TouchBehaviour::OnDestroyed();
    if (This.Get() == this) This.Reset();
}

void PlayerController::OnBegin() {
    if (BgsoundBehaviour* music = m_bgsound.Get()) {
        if (Config::IsBgsound()) music->Play();
        else music->Pause();
    }
    SetEnabled(false);
}

REGISTER_COMPONENT(PlayerController, TouchBehaviour);
