/*
 * Scales a UI element along a span worked out from the scale captured at creation, so repeated
 * runs do not add up. A run waits out the delay, writes a scale every frame, sets the exact end,
 * calls endAction and clears animating. GetInfo and SetInfo carry the settings out and in as one
 * value, and CheckInitState compares the live scale with the captured one.
 */
#include "studio/animation/UIScaleAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "studio/animation/RunSpan.h"

#include <glm/geometric.hpp>
#include <utility>

void UIScaleAnimation::OnCreated() {
    rectTrans = RectTransform::Of(&transform());
    if (!rectTrans) {
        Log::Warning("UIScaleAnimation: [%s] is not a UI element, it will not scale", gameObject().name.c_str());
        return;
    }
    initScale = rectTrans->localScale;
}

// hideUntilDelay and animateOnEnable are not among the values carried, so SetInfo leaves them as
// they are.
UIScaleAnimationInfo UIScaleAnimation::GetInfo() const {
    return {.useRealTime = useRealTime, .delayTime = delayTime, .animTime = animTime,
            .scaleToInitScale = scaleToInitScale, .deltaScale = deltaScale, .animCurve = animCurve};
}

// A run in progress reads the duration, the curve and the kind of time every frame, so it follows
// those at once. Its span is fixed when it begins, so a new deltaScale or scaleToInitScale counts
// from the next run.
void UIScaleAnimation::SetInfo(const UIScaleAnimationInfo& info) {
    useRealTime = info.useRealTime;
    delayTime = info.delayTime;
    animTime = info.animTime;
    scaleToInitScale = info.scaleToInitScale;
    deltaScale = info.deltaScale;
    animCurve = info.animCurve;
}

bool UIScaleAnimation::CheckInitState() {
    if (!rectTrans) return false;
    const Vector3 gap = rectTrans->localScale - initScale;
    // The dot product is the squared length of the gap, so the limit corresponds to a difference
    // of 0.00001.
    return glm::dot(gap, gap) < 1e-10f;
}

::Routine UIScaleAnimation::AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) {
    if (!rectTrans) co_return;
    // With scaleToInitScale, a captured scale of 1 and a deltaScale of 0.3 give a base of 0.7, and
    // a forward run ends on 1.
    const Vector3 base = scaleToInitScale ? initScale - deltaScale : initScale;
    const RunSpan<Vector3> span = RunSpan<Vector3>::Of(base, deltaScale, reverse);
    Vector3 from = span.from;
    const Vector3 to = span.to;
    const Vector3 step = span.step;
    if (fromCurState) from = rectTrans->localScale;
    if (delayTime != 0.0f) {
        if (hideUntilDelay && !reverse) rectTrans->localScale = Vector3(0.0f);
        if (useRealTime) co_await WaitForSecondsRealtime{delayTime};
        else co_await WaitForSeconds{delayTime};
        if (!rectTrans) co_return;
        rectTrans->localScale = initScale;
    }
    // An animTime of 0 skips the loop, so nothing is divided by 0 and the end scale is set at
    // once.
    for (float t = 0.0f; t < animTime; t += FrameTime()) {
        float p = t / animTime;
        // A reverse run mirrors the curve so that it retraces the forward path: with an animTime
        // of 0.4 and t at 0.1 the curve is read at 0.75, and a value of 0.9 there gives a progress
        // of 0.1.
        if (HasKeys(animCurve)) p = reverse ? 1.0f - animCurve.Evaluate((animTime - t) / animTime) : animCurve.Evaluate(p);
        rectTrans->localScale = from + step * p;
        co_await WaitForNextFrame{};
        if (!rectTrans) co_return;
    }
    rectTrans->localScale = to;
    if (endAction) endAction();
    animating = false;
}

REGISTER_COMPONENT(UIScaleAnimation, UIAnimation, FIELD(UIScaleAnimation, scaleToInitScale),
                   FIELD(UIScaleAnimation, deltaScale), FIELD(UIScaleAnimation, animCurve));
