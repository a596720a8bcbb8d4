/*
 * Routes each level event to one of two SDKs, or to neither. Event picks the route from the
 * connection state and the game mode; the publisher gets a level number, the analytics SDK a name.
 * A given name is used only on the analytics route. Events other than start, completion and
 * failure fall through both switches unsent.
 */
#include "framework/services/Analytics.h"

#include "framework/app/GameBehaviour.h"
#include "framework/services/TallyrunEventListener.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/Platform.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/PublisherSdk.h"

namespace {

// The level's name for the analytics SDK. A challenge is named by its stage number
// at completion and by its challenge number otherwise, as the reports always were.
std::string LevelName(ANALYTICS_EVENT nEvent) {
    // The index counts from 0, so index 0 reports as "Tournament_1".
    if (CGame::IsTournament()) return "Tournament_" + std::to_string(GameBehaviour::tournamentIndex + 1);
    if (CGame::IsChellange()) {
        const int number = nEvent == ANALYTICS_EVENT::COMPLETE ? GameBehaviour::GetStageNumber(false)
                                                               : GameBehaviour::GetChallengeNumber(false);
        return "Challenge_" + std::to_string(number);
    }
    return "Stage_" + std::to_string(GameBehaviour::GetStageNumber(false));
}

void ReportToPublisher(ANALYTICS_EVENT nEvent) {
    const int level = GameBehaviour::GetAnalyLevelNumber(false);
    switch (nEvent) {
        case ANALYTICS_EVENT::FAILED: PublisherSdk::LevelFailed(level); break;
        case ANALYTICS_EVENT::COMPLETE: PublisherSdk::LevelCompleted(level); break;
        case ANALYTICS_EVENT::START: PublisherSdk::LevelStarted(level); break;
        default: break;
    }
}

void ReportToAnalytics(ANALYTICS_EVENT nEvent, const std::string& value) {
    const std::string name = value.empty() ? LevelName(nEvent) : value;
    // A connected publisher listener blocks this route too, so a pre-challenge level played while
    // it is connected is reported nowhere.
    if (!TallyrunEventListener::IsConnect() || TessellonEventListener::IsConnect()) return;
    switch (nEvent) {
        case ANALYTICS_EVENT::START: AnalyticsSdk::ProgressionEvent(ProgressionStatus::Start, name); break;
        case ANALYTICS_EVENT::COMPLETE: AnalyticsSdk::ProgressionEvent(ProgressionStatus::Complete, name); break;
        case ANALYTICS_EVENT::FAILED: AnalyticsSdk::ProgressionEvent(ProgressionStatus::Fail, name); break;
        default: break;
    }
}

}  // namespace

void Analytics::Event(ANALYTICS_EVENT nEvent, const std::string& value) {
    // Either the connected listener or Platform::IsRuntime() is enough, but the mode must also
    // fit; anything else takes the analytics route.
    const bool publisher = (TessellonEventListener::IsConnect() || Platform::IsRuntime()) && !CGame::IsPreChallenge() &&
                           (CGame::IsNormal() || CGame::IsMinigame() || CGame::IsTournament());
    if (publisher) ReportToPublisher(nEvent);
    else ReportToAnalytics(nEvent, value);
    // Runs after the report and whichever route was taken, even when nothing was sent.
    if (nEvent == ANALYTICS_EVENT::START) GameBehaviour::preLevelIndex = GameBehaviour::GetStageIndex(false);
}
