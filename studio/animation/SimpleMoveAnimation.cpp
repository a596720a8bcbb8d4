/*
 * Moves a transform in local space by coroutine, in two forms: the component's own run in
 * AnimateRoutine, and the free move in MoveRoutine that StartMove puts on another component. Both
 * test the transform again after every wait, as it may be destroyed meanwhile, and set the exact
 * end point before calling endAction. The own run takes its delay, curve and clock from the
 * fields, the free move its settings from the arguments.
 */
#include "studio/animation/SimpleMoveAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"
#include "studio/animation/RunSpan.h"

#include <utility>

::Routine SimpleMoveAnimation::AnimateRoutine(bool reverse, std::function<void()> endAction) {
    if (!trans) co_return;
    // With x at 10 and DeltaPos 4, a run goes from 10 to 14, or from 6 to 10 with MoveToInitPos.
    // Reversed, these become 14 to 10 and 10 to 6.
    const Vector3 base = MoveToInitPos ? trans->localPosition - DeltaPos : Vector3(trans->localPosition);
    const RunSpan<Vector3> span = RunSpan<Vector3>::Of(base, DeltaPos, reverse);
    fromPos = span.from;
    toPos = span.to;
    curDeltaPos = span.step;
    // Set before the delay, so the object already waits at its starting point.
    trans->localPosition = fromPos;
    if (DelayTime != 0.0f) {
        // A reverse run stays visible while it waits.
        const bool hide = HideUntilDelay && !reverse;
        const Vector3 scale = trans->localScale;
        if (hide) trans->localScale = Vector3(0.0f);
        if (UseRealTime) co_await WaitForSecondsRealtime{DelayTime};
        else co_await WaitForSeconds{DelayTime};
        if (!trans) co_return;
        if (hide) trans->localScale = scale;
    }
    // The curve is not mirrored for a reverse run, and overshoots where it leaves 0..1.
    for (float t = 0.0f; t < AnimTime; t += FrameTime()) {
        // The loop condition keeps AnimTime above 0 here; with an AnimTime of 0 the object goes
        // straight to its end point.
        trans->localPosition = fromPos + curDeltaPos * Progress(AnimCurve, t / AnimTime);
        co_await WaitForNextFrame{};
        if (!trans) co_return;
    }
    // Frame times rarely add up to AnimTime: with 1 second and frames of 0.3 the last step in the
    // loop is at 0.9, and this line covers the rest.
    trans->localPosition = toPos;
    if (endAction) endAction();
    Animating = false;
}

void SimpleMoveAnimation::StartMove(Behaviour& executor, Ref<Transform> target, RoutineHandle& subRoutine,
                                    Vector3 destPos, float maxTime, std::optional<AnimationCurve> curve,
                                    std::function<void()> endAction) {
    // Stopped first so that two moves from one slot never write to the target together; the old
    // move's endAction is not called.
    executor.StopRoutine(subRoutine);
    subRoutine = executor.StartRoutine(MoveRoutine(target, destPos, maxTime, std::move(curve), std::move(endAction)));
}

::Routine SimpleMoveAnimation::MoveRoutine(Ref<Transform> target, Vector3 destPos, float maxTime,
                                           std::optional<AnimationCurve> curve, std::function<void()> endAction) {
    if (!target) co_return;
    const Vector3 start = target->localPosition;
    for (float t = 0.0f; t < maxTime; t += Time::deltaTime) {
        const float q = curve ? curve->Evaluate(t / maxTime) : t / maxTime;
        // Clamped, so unlike the component's own run a curve cannot carry this move past either
        // end.
        target->localPosition = start + (destPos - start) * Mathf::Clamp01(q);
        co_await WaitForNextFrame{};
        if (!target) co_return;
    }
    target->localPosition = destPos;
    if (endAction) endAction();
}

REGISTER_COMPONENT(SimpleMoveAnimation, SimpleAnimation, FIELD(SimpleMoveAnimation, MoveToInitPos),
                   FIELD(SimpleMoveAnimation, DeltaPos), FIELD(SimpleMoveAnimation, AnimCurve));
