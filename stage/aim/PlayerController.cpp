#include "stage/aim/PlayerController.h"

#include "framework/components/SoundBehaviour.h"
#include "framework/services/Config.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "stage/level/StageBehaviour.h"

namespace {
const bool reset = RunReset::Register([] { PlayerController::This.Reset(); });
}

void PlayerController::Reset() {
    if (PlayerController* controller = This.Get()) controller->pre_rotation = Rotation::Identity();
}

float PlayerController::GetShootSince() {
    const PlayerController* controller = This.Get();
    return controller ? controller->fShootSince : 0.0f;
}

void PlayerController::PlayActive(bool clearCheck, bool reload) {
    if (PlayerController* controller = This.Get()) controller->funcPlayActive(Var::Box(clearCheck), Var::Box(reload));
}

void PlayerController::funcPlayActive(Var, Var) {
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->OnPlayerActive();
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
