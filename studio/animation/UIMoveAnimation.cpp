/*
 * Moves a UI element along a span worked out from the position captured at creation, or set later
 * through InitPos, so repeated runs do not add up. A run waits out the delay, writes a position
 * every frame, sets the exact end, calls endAction and clears animating. The two-curve run shares
 * the slot with the ordinary one, so either replaces the other. Init puts the captured values back
 * but stops nothing: a run in progress moves the element on.
 */
#include "studio/animation/UIMoveAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "studio/animation/RunSpan.h"

#include <cmath>
#include <utility>

void UIMoveAnimation::OnCreated() {
    rectTrans = RectTransform::Of(&transform());
    if (!rectTrans) {
        Log::Warning("UIMoveAnimation: [%s] is not a UI element, it will not move", gameObject().name.c_str());
        return;
    }
    initPos = rectTrans->anchoredPosition();
    initScale = rectTrans->localScale;
}

void UIMoveAnimation::Init() {
    if (!rectTrans) return;
    rectTrans->SetAnchoredPosition(initPos);
    rectTrans->localScale = initScale;
}

void UIMoveAnimation::SetMoveDirection(bool moveToRight) {
    // Sets the sign whatever it was, so calling twice with the same argument is harmless: -30
    // becomes 30 for a move to the right and stays 30. The y part is left alone.
    deltaPos.x = moveToRight ? std::fabs(deltaPos.x) : -std::fabs(deltaPos.x);
}

bool UIMoveAnimation::CheckInitState() {
    if (!rectTrans) return false;
    const Vector2 gap = rectTrans->anchoredPosition() - initPos;
    // Compares the squared distance, which saves a square root: 1e-10 corresponds to a gap of
    // 0.00001 canvas units.
    return gap.x * gap.x + gap.y * gap.y < 1e-10f;
}

void UIMoveAnimation::StartAnimationWithAdditionalCurve(bool xAxis, AnimationCurve axisCurve,
                                                        std::function<void()> endAction) {
    // This start does not pass through the base class's StartAnimation, so it makes the same
    // activity test and sets the flag itself.
    if (!gameObject().activeInHierarchy()) return;
    animating = true;
    StartInSlot(TwoCurveRoutine(xAxis, std::move(axisCurve), std::move(endAction)));
}

::Routine UIMoveAnimation::AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) {
    if (!rectTrans) co_return;
    // With moveToInitPos, a captured x of 100 and a deltaPos.x of 30, the base is 70 and a forward
    // run ends on 100.
    const RunSpan<Vector2> span = RunSpan<Vector2>::Of(BasePos(), deltaPos, reverse);
    Vector2 from = span.from;
    const Vector2 to = span.to;
    const Vector2 step = span.step;
    if (fromCurState) from = rectTrans->anchoredPosition();
    // Placed before the delay, so the element waits at the start of its path and not where an
    // earlier run left it.
    rectTrans->SetAnchoredPosition(from);
    if (delayTime != 0.0f) {
        if (hideUntilDelay && !reverse) rectTrans->localScale = Vector3(0.0f);
        if (useRealTime) co_await WaitForSecondsRealtime{delayTime};
        else co_await WaitForSeconds{delayTime};
        if (!rectTrans) co_return;
        rectTrans->localScale = initScale;
    }
    // The curve is not mirrored for a reverse run: it keeps its shape forwards in time.
    for (float t = 0.0f; t < animTime; t += FrameTime()) {
        const float p = HasKeys(animCurve) ? animCurve.Evaluate(t / animTime) : t / animTime;
        rectTrans->SetAnchoredPosition(from + step * p);
        co_await WaitForNextFrame{};
        if (!rectTrans) co_return;
    }
    rectTrans->SetAnchoredPosition(to);
    if (endAction) endAction();
    animating = false;
}

::Routine UIMoveAnimation::TwoCurveRoutine(bool xAxis, AnimationCurve axisCurve, std::function<void()> endAction) {
    if (!rectTrans) co_return;
    if (delayTime != 0.0f) {
        if (useRealTime) co_await WaitForSecondsRealtime{delayTime};
        else co_await WaitForSeconds{delayTime};
        if (!rectTrans) co_return;
        // This run does not hide the element, but one it replaced may have been stopped while
        // hidden; the captured scale makes it visible again.
        rectTrans->localScale = initScale;
    }
    const Vector2 from = BasePos();
    const Vector2 to = from + deltaPos;
    for (float t = 0.0f; t < animTime; t += FrameTime()) {
        const float linear = t / animTime;
        const float pMain = HasKeys(animCurve) ? animCurve.Evaluate(linear) : linear;
        const float pAxis = HasKeys(axisCurve) ? axisCurve.Evaluate(linear) : linear;
        // With xAxis set, x follows axisCurve and y follows animCurve: for a deltaPos of (100,
        // 50), values of 0.8 and 0.5 give an offset of (80, 25).
        const float px = xAxis ? pAxis : pMain;
        const float py = xAxis ? pMain : pAxis;
        rectTrans->SetAnchoredPosition(Vector2(from.x + deltaPos.x * px, from.y + deltaPos.y * py));
        co_await WaitForNextFrame{};
        if (!rectTrans) co_return;
    }
    // Sets the exact end, because the last step falls short of animTime and a curve need not
    // finish on 1.
    rectTrans->SetAnchoredPosition(to);
    if (endAction) endAction();
    animating = false;
}

REGISTER_COMPONENT(UIMoveAnimation, UIAnimation, FIELD(UIMoveAnimation, moveToInitPos),
                   FIELD(UIMoveAnimation, deltaPos), FIELD(UIMoveAnimation, animCurve));
