/*
 * Keeps an integer and shows it between an optional prefix and postfix. Init sets it at once,
 * while StartAnimation counts towards a target in a routine; both write through UpdateText. A new
 * count replaces the running one and goes on from the number reached so far.
 */
#include "studio/animation/UINumberAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <utility>

void UINumberAnimation::OnCreated() {
    text = gameObject().GetComponent<Text>();
    if (!text) Log::Warning("UINumberAnimation: [%s] has no Text, the number is not shown", gameObject().name.c_str());
    stringBuilder.reserve(32);
}

void UINumberAnimation::Init(int32_t value, std::optional<std::string> prefixText,
                             std::optional<std::string> postfixText) {
    // A count still running would overwrite the new value on its next frame.
    StopAllRoutines();
    number = value;
    prefix = std::move(prefixText);
    postfix = std::move(postfixText);
    UpdateText();
}

void UINumberAnimation::UpdateText() {
    // While the object is inactive the number can still change without being shown; a later call
    // writes the current one.
    if (!gameObject().activeInHierarchy() || !text) return;
    stringBuilder.clear();
    if (prefix) stringBuilder += *prefix;
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits and its
    // error code needs no test.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    stringBuilder.append(digits, written.ptr);
    if (postfix) stringBuilder += *postfix;
    // A slow count gives the same digits for many frames; the text is assigned only when it
    // differs.
    if (text->text != stringBuilder) text->text = stringBuilder;
}

void UINumberAnimation::SetBestFit(bool value) {
    if (text) text->resizeTextForBestFit = value;
}

void UINumberAnimation::StartAnimation(int32_t toNumber) {
    StopRoutine(animateRoutine);
    animateRoutine = StartRoutine(AnimateRoutine(toNumber));
}

::Routine UINumberAnimation::AnimateRoutine(int32_t toNumber) {
    const auto from = static_cast<float>(number);
    if (delayTime != 0.0f) co_await WaitForSeconds{delayTime};
    // Counting from 10 to 20 over 0.2 s, t = 0.05 gives 12.5, shown as 12.
    for (float t = 0.0f; t < animTime; t += useRealTime ? Time::unscaledDeltaTime : Time::deltaTime) {
        // Truncated towards zero, so a count never shows a value it has not reached.
        number = static_cast<int32_t>(from + Mathf::Clamp01(t / animTime) * (static_cast<float>(toNumber) - from));
        UpdateText();
        co_await WaitForNextFrame{};
    }
    // Taken from the integer itself, since a float holds every whole number exactly only up to
    // 16,777,216 and could miss a larger target.
    number = toNumber;
    UpdateText();
}

REGISTER_COMPONENT(UINumberAnimation, Behaviour, FIELD(UINumberAnimation, useRealTime),
                   FIELD(UINumberAnimation, animTime), FIELD(UINumberAnimation, delayTime));
