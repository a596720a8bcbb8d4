#include "stage/hud/InterfaceEventListener.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/CrossPromotion.h"

namespace {
const bool reset = RunReset::Register([] { InterfaceEventListener::This.Reset(); });
}

void InterfaceEventListener::CrossPromo(bool) {
    InterfaceEventListener* hud = This.Get();
    if (!hud) return;
    if (!hud->m_crosspromo) {
        if (CrossPromotion* crossPromotion = GameObject::FindObjectOfType<CrossPromotion>(true))
            hud->m_crosspromo = &crossPromotion->gameObject();
    }
    if (GameObject* object = hud->m_crosspromo.Get()) object->SetActive(false);
}

void InterfaceEventListener::Success(bool) {}
void InterfaceEventListener::PlayView(bool) {}
void InterfaceEventListener::Main(bool) {}

void InterfaceEventListener::OnCreated() {
    This = this;
    RectTransformBehaviour::OnCreated();
}

void InterfaceEventListener::OnDestroyed() {
    if (This.Get() == this) This.Reset();
}

REGISTER_COMPONENT(InterfaceEventListener, RectTransformBehaviour);
