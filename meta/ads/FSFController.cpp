#include "meta/ads/FSFController.h"

#include "framework/services/ABTest.h"
#include "platform/content/ComponentRegistry.h"

void FSFController::Reset() {
    isTrigger = false;
    fDelay = ABTest::FSFControll;
    Enable(true);
}

void FSFController::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

REGISTER_COMPONENT(FSFController, TransformBehaviour);
