#pragma once
// The level's interstitial pacing timer. Its enabled flag is the timer's running state.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class FSFController : public Published<FSFController, TransformBehaviour> {
public:
    float fDelay = 0.0f;     // seconds left
    bool isTrigger = false;  // armed: the next trigger opens the countdown

    // Disarms, restarts the delay from the variant's pacing and runs the timer.
    void Reset();
    void Enable(bool enable = true);
    // A shot was fired.
    void OnTrigger(bool option) { (void)option; }

};
