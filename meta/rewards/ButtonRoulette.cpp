/*
 * Turns the time since the last free spin into a text that is rewritten once a second. Rearm fixes
 * the moment of that spin and enables the button's ticking; Tick compares it with the clock and
 * switches itself off once the spin is due.
 */
#include "meta/rewards/ButtonRoulette.h"

#include "framework/ui/Platform.h"
#include "meta/rewards/RouletteReward.h"
#include "platform/animation/Animation.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Clock.h"
#include "platform/ui/Text.h"

#include <cstdio>

std::string ButtonRoulette::Countdown(long long secondsLeft) {
    if (secondsLeft <= 0) return "SPIN!";
    char text[48];
    // Minutes are not wrapped into hours: 125 seconds give "02:05" and 3600 give "60:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld", secondsLeft / 60, secondsLeft % 60);
    return text;
}

void ButtonRoulette::OnCreated() {
    ButtonBehaviour::OnCreated();
    m_text = GetComponentInChildren<::Text>(true);
    m_animation = GetComponentInChildren<Animation>(true);
}

void ButtonRoulette::OnBegin() {
    ButtonBehaviour::OnBegin();
    // The stamp must come before Rearm, which reads the time since the last free spin.
    RouletteReward::StampFirstStart();
    Rearm();
}

void ButtonRoulette::OnActivated() {
    ButtonBehaviour::OnActivated();
    if (Animation* animation = m_animation.Get()) animation->SetEnabled(false);
}

void ButtonRoulette::Rearm() {
    lastFree = Clock::Now() - RouletteReward::SecondsSinceFree();
    // No positive remainder equals -1, so the first Tick after arming writes the text.
    shown = -1;
    if (!enabled()) SetEnabled(true);
}

void ButtonRoulette::Tick() {
    const long long left = RouletteReward::needsTime - static_cast<long long>(Clock::Now() - lastFree);
    if (left <= 0) {
        if (::Text* text = m_text.Get()) text->text = Countdown(0);
        if (Animation* animation = m_animation.Get()) animation->SetEnabled(true);
        SetEnabled(false);
        return;
    }
    // Tick runs far more often than the seconds change, so an unchanged value leaves the text
    // alone.
    if (left == shown) return;
    shown = left;
    if (::Text* text = m_text.Get()) text->text = Countdown(left);
}

bool ButtonRoulette::ONCLICK() {
    RouletteReward::ON();
    return true;
}

REGISTER_COMPONENT(ButtonRoulette, ButtonBehaviour);
