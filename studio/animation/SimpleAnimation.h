#pragma once
// The studio's self-running transform animations share this base: the delay, the
// duration, real or scaled time (scaled by default), hiding during the delay, and one
// routine per component. Each member supplies one run.

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <functional>

class RectTransform;
class Transform;

class SimpleAnimation : public Behaviour {
public:
    bool AnimateOnEnable = false;   // start a forward run at every activation
    float AnimTime = 0.0f;          // seconds of a run
    float DelayTime = 0.0f;         // seconds before a run; 0 = none
    bool UseRealTime = false;       // delays and frame times count real time
    bool HideUntilDelay = false;    // zero local scale during the delay (members say when)
    bool Animating = false;         // set when a run starts, cleared when a finite run ends

    // Replaces a running run (its endAction is dropped). Nothing happens while the
    // object is inactive in the hierarchy.
    void StartAnimation(bool reverse = false, std::function<void()> endAction = {});

protected:
    void OnCreated() override;
    void OnActivated() override;
    virtual ::Routine AnimateRoutine(bool reverse, std::function<void()> endAction) = 0;
    // Runs a routine in the slot after the active test, stopping the one there first.
    void StartRun(::Routine routine);
    [[nodiscard]] float FrameTime() const;
    [[nodiscard]] static float Progress(const AnimationCurve& curve, float linear) {
        return curve.length() > 0 ? curve.Evaluate(linear) : linear;
    }

    Ref<Transform> trans;
    Ref<RectTransform> rectTrans;   // empty on objects that are not UI elements
    RoutineHandle animateRoutine;
};
