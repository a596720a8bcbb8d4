/*
 * Starts and replaces the one run a UI animation may have. Activation, code and the UI event all
 * go through StartAnimation, which raises the animating flag and puts the derived class's
 * AnimateRoutine into the slot. That routine does the waiting and the drawing, with FrameTime and
 * HasKeys as helpers.
 */
#include "studio/animation/UIAnimation.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiOperations.h"

void UIAnimation::OnActivated() {
    if (animateOnEnable) StartAnimation(false, false, {});
}

void UIAnimation::StartAnimation(bool reverse, bool fromCurState, std::function<void()> endAction) {
    // Tested before anything changes, so a refused start leaves the flag and a run already in the
    // slot as they were.
    if (!gameObject().activeInHierarchy()) return;
    animating = true;
    StartInSlot(AnimateRoutine(reverse, fromCurState, std::move(endAction)));
}

void UIAnimation::StartInSlot(::Routine routine) {
    // Without this stop two runs would write to the same element every frame.
    StopRoutine(animateRoutine);
    animateRoutine = StartRoutine(std::move(routine));
}

float UIAnimation::FrameTime() const { return useRealTime ? Time::unscaledDeltaTime : Time::deltaTime; }

bool UIAnimation::HasKeys(const AnimationCurve& curve) { return curve.length() > 0; }

REGISTER_COMPONENT(UIAnimation, Behaviour, FIELD(UIAnimation, animateOnEnable), FIELD(UIAnimation, useRealTime),
                   FIELD(UIAnimation, delayTime), FIELD(UIAnimation, animTime), FIELD(UIAnimation, hideUntilDelay));
// Bound in content to a UI event: a forward run from the start.
static const bool uiOperationUIAnimationStartAnimation [[maybe_unused]] = UiOperations::Register<UIAnimation>(
    "UIAnimation", "StartAnimation", [](UIAnimation& animation, Object*, PointerEventData*) { animation.StartAnimation(); });
