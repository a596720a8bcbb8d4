/*
 * Runs the match clock: activation refills it, Tick drains it by the frame time and redraws text
 * and bar, and reaching zero opens the result view. Time starts at 0, so nothing runs before the
 * first activation.
 */
#include "modes/tournament/TournamentTimer.h"

#include "modes/tournament/ViewTournamentFinish.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string TournamentTimer::Format(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const float whole = std::floor(seconds);
    // 5.25 s gives 0.25 * 60 = 15, shown as "05:15". A fraction just below 1 can round to 60,
    // hence the upper limit of 59.
    const int sixtieths = std::clamp(static_cast<int>((seconds - whole) * 60.0f), 0, 59);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", std::min(static_cast<int>(whole), 99), sixtieths);
    return text;
}

void TournamentTimer::OnCreated() {
    Published::OnCreated();
    m_text = GetComponentInChildren<Text>(true);
}

void TournamentTimer::OnActivated() { Initialize(); }

void TournamentTimer::Tick() {
    // A clock at zero stops here, so the end below runs once per refill.
    if (fTime <= 0.0f) return;
    fTime = std::max(fTime - Time::deltaTime, 0.0f);
    if (Text* text = m_text.Get()) text->text = Format(fTime);
    if (Image* progress = m_progress.Get()) progress->SetFillAmount(fTime / fMaxTime);
    if (fTime > 0.0f) return;
    Trace::Line("tournament-timeout player-rank=%d", TournamentPlayRankController::GetPlayerRank());
    ViewTournamentFinish::ON();
}

REGISTER_COMPONENT(TournamentTimer, RectTransformBehaviour, FIELD(TournamentTimer, m_progress));
