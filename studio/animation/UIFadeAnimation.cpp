/*
 * Fades a CanvasGroup's alpha in passes that run to and fro between a start and an end value,
 * after an optional delay. Each finished pass swaps the direction, until enough passes have
 * reached the end value. Without a group a run ends at once and endAction is not called.
 */
#include "studio/animation/UIFadeAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <utility>

void UIFadeAnimation::OnCreated() {
    canvasGroup = gameObject().GetComponent<CanvasGroup>();
    if (!canvasGroup) {
        Log::Warning("UIFadeAnimation: [%s] has no CanvasGroup, it will not fade", gameObject().name.c_str());
        return;
    }
    canvasGroup->alpha = 1.0f;
}

::Routine UIFadeAnimation::AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) {
    if (!canvasGroup) co_return;
    float start = startFromTransparent ? 0.0f : fadeOutValue;
    float end = startFromTransparent ? fadeOutValue : 0.0f;
    // The swap also moves the finishing value: a reverse run counts its arrivals at what is the
    // start of a forward one.
    if (reverse) std::swap(start, end);
    if (fromCurState) canvasGroup->alpha = canvasGroup->alpha > 0.0f ? canvasGroup->alpha : 0.0f;
    else canvasGroup->alpha = start;
    if (delayTime != 0.0f) {
        if (useRealTime) co_await WaitForSecondsRealtime{delayTime};
        else co_await WaitForSeconds{delayTime};
        if (!canvasGroup) co_return;
    }
    // A pass without duration would divide 0 by 0: it lands on the end value at once.
    if (animTime <= 0.0f) {
        // This path does not look at repeatNum, so endAction is called once even when 0 asks for
        // an endless fade.
        canvasGroup->alpha = end;
        if (endAction) endAction();
        co_return;
    }
    float from = start;
    float to = end;
    float t = 0.0f;
    int count = 0;
    for (;;) {
        canvasGroup->alpha = from + Mathf::Clamp01(t / animTime) * (to - from);
        if (t > animTime) {
            // Ways back are not counted: with repeatNum 2, a fade from 1 to 0 goes to 0, back to 1
            // and to 0 again, three passes in all. The end alpha has already been written above.
            if (repeatNum != 0 && to == end && ++count >= repeatNum) {
                if (endAction) endAction();
                co_return;
            }
            // Keeps the overshoot so that passes do not drift: with an animTime of 0.5 and t at
            // 0.52, the next pass begins at 0.02.
            t -= animTime;
            from = from == start ? end : start;
            to = to == start ? end : start;
        }
        co_await WaitForNextFrame{};
        if (!canvasGroup) co_return;
        t += FrameTime();
    }
}

REGISTER_COMPONENT(UIFadeAnimation, UIAnimation, FIELD(UIFadeAnimation, fadeOutValue),
                   FIELD(UIFadeAnimation, startFromTransparent), FIELD(UIFadeAnimation, repeatNum));
