#pragma once
// The level's interstitial pacing timer, added to the stage controller's object at the
// first aim of a generic level when the variant gives a pace (ABTest::FSFControll > 0).
// When it runs out a five-second countdown ("ADCountdown") opens and an interstitial
// follows. In the trigger-shot variant the timer arms instead and the next shot opens
// the countdown; in the balloon variant the balloon "RVBalloon" floats in 20 s before
// the end and arms the timer. Every advert that closes or rewards restarts it (Reset).
// Its enabled flag is the timer's running state.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class RVBalloonBehaviour;

class FSFController : public Published<FSFController, TransformBehaviour> {
public:
    // The balloon floats in this long before the timer's end.
    static constexpr float kBalloonLead = 20.0f;

    float fDelay = 0.0f;     // seconds left
    bool isTrigger = false;  // armed: the next trigger opens the countdown
    Ref<RVBalloonBehaviour> m_rvballoon;

    [[nodiscard]] static FSFController* Get() { return This.Get(); }
    // Disarms, restarts the delay from the variant's pace and runs the timer.
    void Reset();
    void Enable(bool enable = true);
    // Opens the countdown when forced or armed (a shot was fired).
    void OnTrigger(bool compulsion = false);
    // Arms the timer and stops it.
    void TriggerActive();
    // Spawns the balloon in the balloon variant and stops the timer.
    void RVBalloon();

protected:
    void OnBegin() override;
    void Tick() override;
};
