#include "stage/level/StageBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

namespace {
const bool reset = RunReset::Register([] { StageBehaviour::This.Reset(); });
}

StageBehaviour* StageBehaviour::Get() {
    if (!This) This = GameObject::FindObjectOfType<StageBehaviour>();
    return This.Get();
}

void StageBehaviour::OnCreated() {
    FrameworkBehaviour::OnCreated();
    This = this;
}

void StageBehaviour::OnDestroyed() {
    if (This.Get() == this) This.Reset();
}

REGISTER_COMPONENT(StageBehaviour, FrameworkBehaviour);
