#pragma once
// The studio's self-running UI animations share this base: the delay, the duration,
// real or scaled time, hiding during the delay, and one routine per component. Each
// member supplies one run (AnimateRoutine) and a test of its initial state.

#include "platform/scene/Behaviour.h"

#include <functional>

class UIAnimation : public Behaviour {
public:
    bool animating = false;          // set when a run starts; move, rotate and scale clear it at a finite end
    bool animateOnEnable = false;    // start a forward run at every activation
    bool useRealTime = true;         // delays and frame times count real time
    float delayTime = 0.0f;          // seconds before a run; 0 = none
    float animTime = 0.0f;           // seconds of one run
    bool hideUntilDelay = false;     // zero local scale during the delay (members say when)

    // Replaces a running run (its endAction is dropped). Nothing happens while the
    // element's object is inactive in the hierarchy.
    void StartAnimation(bool reverse = false, bool fromCurState = false, std::function<void()> endAction = {});
    [[nodiscard]] virtual bool CheckInitState() = 0;

protected:
    void OnActivated() override;
    virtual ::Routine AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) = 0;
    // Runs a routine in the slot, stopping the one there first.
    void StartInSlot(::Routine routine);
    // The last frame's duration in this animation's time.
    [[nodiscard]] float FrameTime() const;
    // Whether a curve has keys; one without means linear progress.
    [[nodiscard]] static bool HasKeys(const class AnimationCurve& curve);

    RoutineHandle animateRoutine;
};
