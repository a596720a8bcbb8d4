/*
 * Answers whether input is accepted from two static values, an open flag and a game-clock time.
 * Each new run starts with the gate open and no delay.
 */
#include "framework/components/UserInterface.h"

#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"

namespace {
const bool reset = RunReset::Register([] {
    UserInterface::active = true;
    UserInterface::delay = 0.0f;
});
}  // namespace

bool UserInterface::Is() {
    // Input returns at the delay time itself: with a delay of 5.0 it is refused at 4.9 and
    // accepted at 5.0 if the gate is open.
    if (delay > Time::time) return false;
    return active;
}

void UserInterface::Set(bool option) { active = option; }

void UserInterface::funcSet(Var wParam, Var) {
    if (wParam.Is<bool>()) active = wParam.As<bool>();
}

void UserInterface::Delay(float value) { delay = Time::time + value; }
