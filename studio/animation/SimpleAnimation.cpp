/*
 * Gives the derived animations their common way to start. An activation, a UI event or a caller
 * reaches StartAnimation, which gets the coroutine from the derived AnimateRoutine and passes it
 * to StartRun, the keeper of the single routine slot.
 */
#include "studio/animation/SimpleAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOperations.h"

void SimpleAnimation::OnCreated() {
    // The runs end at once when `trans` is empty, so a derived OnCreated has to call this one.
    trans = &transform();
    rectTrans = RectTransform::Of(&transform());
}

void SimpleAnimation::OnActivated() {
    if (AnimateOnEnable) StartAnimation(false, {});
}

void SimpleAnimation::StartAnimation(bool reverse, std::function<void()> endAction) {
    if (!gameObject().activeInHierarchy()) return;
    StartRun(AnimateRoutine(reverse, std::move(endAction)));
}

void SimpleAnimation::StartRun(::Routine routine) {
    // Tested again here because derived classes also call StartRun directly, without passing
    // through StartAnimation.
    if (!gameObject().activeInHierarchy()) return;
    Animating = true;
    // A stopped routine never reaches its last lines, so it cannot clear the flag just set for the
    // new run.
    StopRoutine(animateRoutine);
    animateRoutine = StartRoutine(std::move(routine));
}

float SimpleAnimation::FrameTime() const { return UseRealTime ? Time::unscaledDeltaTime : Time::deltaTime; }

REGISTER_COMPONENT(SimpleAnimation, Behaviour, FIELD(SimpleAnimation, AnimateOnEnable),
                   FIELD(SimpleAnimation, AnimTime), FIELD(SimpleAnimation, DelayTime),
                   FIELD(SimpleAnimation, UseRealTime), FIELD(SimpleAnimation, HideUntilDelay));
// Bound in content to a UI event: a forward run.
static const bool uiOperationSimpleAnimationStartAnimation [[maybe_unused]] = UiOperations::Register<SimpleAnimation>(
    "SimpleAnimation", "StartAnimation", [](SimpleAnimation& animation, Object*, PointerEventData*) {
        animation.StartAnimation();
    });
