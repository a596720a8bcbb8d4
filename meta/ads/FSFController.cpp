#include "meta/ads/FSFController.h"

#include "framework/services/ABTest.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { FSFController::This.Reset(); });
}

void FSFController::Reset() {
    isTrigger = false;
    fDelay = ABTest::FSFControll;
    Enable(true);
}

void FSFController::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void FSFController::OnCreated() {
    This = this;
    TransformBehaviour::OnCreated();
}

void FSFController::OnDestroyed() {
    if (This.Get() == this) This.Reset();
}

REGISTER_COMPONENT(FSFController, TransformBehaviour);
