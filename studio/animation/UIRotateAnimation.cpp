/*
 * Spins a UI element by adding to a z angle every frame, starting from the angle captured at
 * creation or, on request, from the current one. With an animTime of 0 the loop has no end of its
 * own, so endAction is not called and animating stays set until something else clears it.
 */
#include "studio/animation/UIRotateAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void UIRotateAnimation::OnCreated() {
    rectTrans = RectTransform::Of(&transform());
    if (!rectTrans) {
        Log::Warning("UIRotateAnimation: [%s] is not a UI element, it will not spin", gameObject().name.c_str());
        return;
    }
    initAngleZ = rectTrans->localEulerAngles().z;
}

// The comparison is exact, with no tolerance, so the angle must read back just as it was captured.
bool UIRotateAnimation::CheckInitState() { return rectTrans && rectTrans->localEulerAngles().z == initAngleZ; }

::Routine UIRotateAnimation::AnimateRoutine(bool /*reverse*/, bool fromCurState, std::function<void()> endAction) {
    if (!rectTrans) co_return;
    if (delayTime != 0.0f) {
        // Saved even when nothing is hidden, so the line after the wait can put it back in both
        // cases.
        const Vector3 scale = rectTrans->localScale;
        if (hideUntilDelay) rectTrans->localScale = Vector3(0.0f);
        if (useRealTime) co_await WaitForSecondsRealtime{delayTime};
        else co_await WaitForSeconds{delayTime};
        if (!rectTrans) co_return;
        rectTrans->localScale = scale;
    }
    // The running angle is kept here and not read back from the transform, so it can grow past 360
    // degrees without a jump.
    float angle = fromCurState ? rectTrans->localEulerAngles().z : initAngleZ;
    // The angle always turns on real time; only the duration follows useRealTime.
    for (float t = 0.0f; animTime == 0.0f || t < animTime; t += FrameTime()) {
        // At 90 degrees per second a frame of 0.02 s adds 1.8 degrees.
        angle += Time::unscaledDeltaTime * rotateSpeed;
        rectTrans->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle));
        co_await WaitForNextFrame{};
        if (!rectTrans) co_return;
    }
    rectTrans->SetLocalEulerAngles(Vector3(0.0f, 0.0f, rotateSpeed * animTime));
    if (endAction) endAction();
    animating = false;
}

REGISTER_COMPONENT(UIRotateAnimation, UIAnimation, FIELD(UIRotateAnimation, rotateSpeed));
