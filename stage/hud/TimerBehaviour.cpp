/*
 * Counts a level's time down and shows it through a text widget. Set stores the time and enables
 * the component; Tick then subtracts the frame time, updates the text and reports failure at zero.
 */
#include "stage/hud/TimerBehaviour.h"

#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "stage/hud/TextBehaviour.h"
#include "stage/level/StageBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void TimerBehaviour::OnCreated() {
    RectTransformBehaviour::OnCreated();
    m_textbehaviour = GetComponentInChildren<TextBehaviour>();
}

void TimerBehaviour::Set(float value) {
    fTime = value;
    if (!enabled()) SetEnabled(true);
}

std::string TimerBehaviour::Format(float seconds) {
    const float whole = std::floor(seconds);
    char text[32];
    // For example, 12.5 seconds gives "12:30", as half a second is 30 sixtieths.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(whole),
                  static_cast<int>(std::floor((seconds - whole) * 60.0f)));
    return text;
}

void TimerBehaviour::Tick() {
    // An open failure or reward view pauses the countdown and also stops further Failed calls.
    if (ViewFailed::Is() || ViewRewardLegacy::Is()) return;
    // The clamp keeps the time from going negative, so the last text is "00:00".
    fTime = std::max(fTime - Time::deltaTime, 0.0f);
    if (TextBehaviour* text = m_textbehaviour.Get()) text->Set(Format(fTime));
    if (fTime <= 0.0f)
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->Failed();
}

REGISTER_COMPONENT(TimerBehaviour, RectTransformBehaviour, FIELD(TimerBehaviour, fTime));
