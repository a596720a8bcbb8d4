/*
 * Runs a scale change as a coroutine: it works out the span from the scale found at the start,
 * waits out any delay, writes a new scale every frame and finally sets the exact end. The
 * transform is tested again after each wait, since it may have gone meanwhile.
 */
#include "studio/animation/SimpleScaleAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "studio/animation/RunSpan.h"

#include <utility>

::Routine SimpleScaleAnimation::AnimateRoutine(bool reverse, std::function<void()> endAction) {
    if (!trans) co_return;
    // With ScaleToInitScale, a scale of 1 and a DeltaScale of 0.2 give a base of 0.8, so a forward
    // run ends on 1.
    const Vector3 base = ScaleToInitScale ? trans->localScale - DeltaScale : Vector3(trans->localScale);
    const RunSpan<Vector3> span = RunSpan<Vector3>::Of(base, DeltaScale, reverse);
    const Vector3 from = span.from;
    const Vector3 to = span.to;
    const Vector3 step = span.step;
    if (DelayTime != 0.0f) {
        if (HideUntilDelay && !reverse) trans->localScale = Vector3(0.0f);
        if (UseRealTime) co_await WaitForSecondsRealtime{DelayTime};
        else co_await WaitForSeconds{DelayTime};
        if (!trans) co_return;
        trans->localScale = from;
    }
    // An AnimTime of 0 skips the loop, so the division never meets 0 and the scale goes straight
    // to the end.
    for (float t = 0.0f; t < AnimTime; t += FrameTime()) {
        float p = t / AnimTime;
        // A reverse run reads the curve from its far end: a quarter of the way in it samples 0.75,
        // and a value of 0.9 there gives a progress of 0.1.
        if (AnimCurve.length() > 0)
            p = reverse ? 1.0f - AnimCurve.Evaluate((AnimTime - t) / AnimTime) : AnimCurve.Evaluate(p);
        trans->localScale = from + step * p;
        co_await WaitForNextFrame{};
        if (!trans) co_return;
    }
    trans->localScale = to;
    if (endAction) endAction();
    Animating = false;
}

REGISTER_COMPONENT(SimpleScaleAnimation, SimpleAnimation, FIELD(SimpleScaleAnimation, ScaleToInitScale),
                   FIELD(SimpleScaleAnimation, DeltaScale), FIELD(SimpleScaleAnimation, AnimCurve));
