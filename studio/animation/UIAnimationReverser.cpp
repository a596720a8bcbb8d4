/*
 * Passes two UI operations on to the listed animations that still exist. One starts reverse runs
 * from their normal start; the other switches the animation's whole object off and on, so other
 * components on it are affected too.
 */
#include "studio/animation/UIAnimationReverser.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiOperations.h"
#include "studio/animation/UIAnimation.h"

void UIAnimationReverser::StartAnimation() {
    for (const Ref<UIAnimation>& animation : animations)
        if (animation) animation->StartAnimation(true, false, {});
}

void UIAnimationReverser::StopAnimation() {
    for (const Ref<UIAnimation>& animation : animations) {
        if (!animation) continue;
        animation->gameObject().SetActive(false);
        // Tested again because code that reacts to the switching off could have destroyed the
        // animation.
        if (animation) animation->gameObject().SetActive(true);
    }
}

REGISTER_COMPONENT(UIAnimationReverser, Behaviour, FIELD(UIAnimationReverser, animations));
REGISTER_UI_OPERATION(UIAnimationReverser, StartAnimation);
REGISTER_UI_OPERATION(UIAnimationReverser, StopAnimation);
