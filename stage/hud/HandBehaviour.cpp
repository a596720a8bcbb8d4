#include "stage/hud/HandBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

namespace {
const bool reset = RunReset::Register([] { HandBehaviour::This.Reset(); });
}

void HandBehaviour::Release() { Object::Destroy(&gameObject()); }

void HandBehaviour::OnDestroyed() {
    if (This.Raw() == this) This.Reset();
}

REGISTER_COMPONENT(HandBehaviour, Behaviour);
