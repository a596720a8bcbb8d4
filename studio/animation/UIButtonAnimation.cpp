/*
 * Gives a button its pressed look and its reaction. OnCreated captures the rest scale and shadow
 * distances, from which all later values are worked out. A press starts ScaleRoutine; the release
 * stops it and puts the captured values back. StayClicked runs a separate routine that holds
 * colour and scale until ReleaseClicked, and since both routines write the same local scale, the
 * held look wins again on its next frame after a release.
 */
#include "studio/animation/UIButtonAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiOperations.h"
#include "studio/services/DeviceManager.h"
#include "studio/services/SoundManager.h"

namespace {
constexpr float pressSeconds = 0.1f;
constexpr long vibrateMilliseconds = 30;
}  // namespace

void UIButtonAnimation::OnCreated() {
    rectTrans = RectTransform::Of(&transform());
    button = gameObject().GetComponent<Button>();
    initScale = transform().localScale;
    // The amount is subtracted, not multiplied: with 0.05, a rest scale of 1 becomes 0.95 and one
    // of 2 becomes 1.95.
    clickedScale = initScale - Vector3(decreaseScale);
    // The two lists are filled together because later code pairs them by index; a shadow added
    // after creation is not in them.
    shadows.clear();
    initShadowDistances.clear();
    for (Shadow* shadow : gameObject().GetComponentsInChildren<Shadow>()) {
        shadows.emplace_back(shadow);
        initShadowDistances.push_back(shadow->effectDistance);
    }
}

void UIButtonAnimation::PlayReaction() {
    if (playVibrate) DeviceManager::Vibrate(vibrateMilliseconds);
    if (playSound) SoundManager::PlayButtonSound();
}

void UIButtonAnimation::OnPointerDown(PointerEventData& /*eventData*/) {
    if (playReactionOnDown) PlayReaction();
    // A second press stops the earlier shrink, so only one routine drives the scale, and it begins
    // again from the rest scale.
    StopRoutine(scaleRoutine);
    scaleRoutine = StartRoutine(ScaleRoutine());
}

void UIButtonAnimation::OnPointerUp(PointerEventData& /*eventData*/) {
    // Tests the opposite of OnPointerDown, so a press and its release give one reaction between
    // them.
    if (!playReactionOnDown) PlayReaction();
    StopRoutine(scaleRoutine);
    // The return is immediate, and it comes after the stop so that no further shrink step can
    // overwrite it.
    transform().localScale = initScale;
    for (size_t i = 0; i < shadows.size(); ++i)
        if (shadows[i]) shadows[i]->effectDistance = initShadowDistances[i];
}

void UIButtonAnimation::StayClicked() {
    StopRoutine(stayClickedRoutine);
    stayClickedRoutine = StartRoutine(StayClickedRoutine());
}

void UIButtonAnimation::ReleaseClicked() {
    if (button && button->targetGraphic) button->targetGraphic->color = button->colors.normalColor;
    transform().localScale = initScale;
    // The held routine resumes only on a later frame, so stopping it after the reset still lets
    // the reset stand.
    StopRoutine(stayClickedRoutine);
}

// Deliberately never applies the full press: no step runs at or after 0.1 s.
::Routine UIButtonAnimation::ScaleRoutine() {
    // With frames of 0.03 s the steps fall at 0, 0.03, 0.06 and 0.09 s; the last has f = 0.9,
    // which takes a rest scale of 1 to 0.955 when decreaseScale is 0.05.
    for (float t = 0.0f; t < pressSeconds; t += Time::unscaledDeltaTime) {
        const float f = Mathf::Clamp01(t / pressSeconds);
        transform().localScale = initScale + (clickedScale - initScale) * f;
        if (decreaseShadow) {
            for (size_t i = 0; i < shadows.size(); ++i)
                if (shadows[i])
                    shadows[i]->effectDistance = initShadowDistances[i] + (clickedShadowDist - initShadowDistances[i]) * f;
        }
        co_await WaitForNextFrame{};
    }
}

::Routine UIButtonAnimation::StayClickedRoutine() {
    // Colour and scale are written anew every frame because others change them in between, as
    // OnPointerUp does with the scale.
    for (;;) {
        if (button && button->targetGraphic) button->targetGraphic->color = button->colors.pressedColor;
        transform().localScale = clickedScale;
        co_await WaitForNextFrame{};
    }
}

REGISTER_COMPONENT(UIButtonAnimation, Behaviour, FIELD(UIButtonAnimation, decreaseScale),
                   FIELD(UIButtonAnimation, playReactionOnDown), FIELD(UIButtonAnimation, playSound),
                   FIELD(UIButtonAnimation, playVibrate), FIELD(UIButtonAnimation, decreaseShadow),
                   FIELD(UIButtonAnimation, clickedShadowDist));
REGISTER_UI_OPERATION(UIButtonAnimation, StayClicked);
REGISTER_UI_OPERATION(UIButtonAnimation, ReleaseClicked);
