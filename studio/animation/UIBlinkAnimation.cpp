/*
 * Blinks an element through the CanvasGroup found at creation; without one a run ends at once. A
 * run sets the first alpha, waits out the delay and then flips after each interval until it is
 * stopped or the group is gone, so it does not call endAction, and reverse changes nothing.
 */
#include "studio/animation/UIBlinkAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

void UIBlinkAnimation::OnCreated() {
    canvasGroup = gameObject().GetComponent<CanvasGroup>();
    if (!canvasGroup) {
        Log::Warning("UIBlinkAnimation: [%s] has no CanvasGroup, it will not blink", gameObject().name.c_str());
        return;
    }
    canvasGroup->alpha = 1.0f;
}

::Routine UIBlinkAnimation::AnimateRoutine(bool /*reverse*/, bool fromCurState, std::function<void()> /*endAction*/) {
    if (!canvasGroup) co_return;
    // Keeps the current alpha but lifts a negative one to 0, which the flip below compares with
    // exactly.
    if (fromCurState) canvasGroup->alpha = canvasGroup->alpha > 0.0f ? canvasGroup->alpha : 0.0f;
    else canvasGroup->alpha = startFromTransparent ? 0.0f : 1.0f;
    // The group needs no test after this wait, as it is not touched again before the test in the
    // loop.
    if (delayTime != 0.0f) {
        if (useRealTime) co_await WaitForSecondsRealtime{delayTime};
        else co_await WaitForSeconds{delayTime};
    }
    for (;;) {
        if (useRealTime) co_await WaitForSecondsRealtime{intervalTime};
        else co_await WaitForSeconds{intervalTime};
        if (!canvasGroup) co_return;
        // Whatever is not exactly 0 counts as visible: a run that starts from an alpha of 0.4 goes
        // to 0 first, then to 1.
        canvasGroup->alpha = canvasGroup->alpha == 0.0f ? 1.0f : 0.0f;
    }
}

REGISTER_COMPONENT(UIBlinkAnimation, UIAnimation, FIELD(UIBlinkAnimation, intervalTime),
                   FIELD(UIBlinkAnimation, startFromTransparent));
