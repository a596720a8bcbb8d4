/*
 * Checks which SDK hears about level progress and when the analytics side counts as connected.
 * Both SDKs keep a journal of their calls as text, and the tests compare those journals after each
 * event. The fixture marks tracking as connected, lets a frame initialise the SDK and then clears
 * the journals, so only calls made by the test remain. The platform test builds its own listener
 * for each platform and tracking answer.
 */
#include "framework/services/Analytics.h"

#include "framework/app/GameBehaviour.h"
#include "framework/services/TallyrunEventListener.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/loop/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/StageBehaviour.h"
#include "tests/stage/level/TestStages.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnalyticsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("Tallyrun").AddComponent<TallyrunEventListener>().isConnect = true;
        // Must run before the journals are cleared below, or the initialisation calls would appear
        // among the events.
        game->RunFrames(1);   // the analytics SDK is initialised
        // The indexes count from 0 and the reported names from 1: 11 gives Stage_12, 6 gives
        // Challenge_7 and 3 gives Tournament_4.
        GameBehaviour::stageIndex = 11;
        GameBehaviour::challengeIndex = 6;
        GameBehaviour::tournamentIndex = 3;
        PublisherSdk::ClearCalls();
        AnalyticsSdk::ClearCalls();
    }
};

TEST_F(AnalyticsTest, LevelProgressGoesToTheSdkThatTheLevelKindCallsFor) {
    struct Row {
        const char* name;
        // Adds the component that decides the level kind; a normal level adds none.
        std::function<void(GameObject&)> make;
        // Whether the mode before this level was a challenge. That alone moves a normal start from
        // the publisher SDK to the analytics SDK.
        bool preChallenge;
        ANALYTICS_EVENT event;
        std::string publisher;   // the publisher SDK's journal entry, or ""
        std::string analytics;   // the analytics SDK's journal entry, or ""
    };
    const auto none = [](GameObject&) {};
    // At most one SDK is expected per row, and the END event reaches neither. Challenge start and
    // failure carry the challenge number 7, completion the stage number 12.
    const Row rows[] = {
        {"normal start", none, false, ANALYTICS_EVENT::START, "LevelStarted(12)", ""},
        {"normal completion", none, false, ANALYTICS_EVENT::COMPLETE, "LevelCompleted(12)", ""},
        {"normal failure", none, false, ANALYTICS_EVENT::FAILED, "LevelFailed(12)", ""},
        {"other event", none, false, ANALYTICS_EVENT::END, "", ""},
        {"minigame", [](GameObject& o) { o.AddComponent<MinigameStage>(); }, false, ANALYTICS_EVENT::START, "LevelStarted(12)", ""},
        {"tournament", [](GameObject& o) { o.AddComponent<TournamentBehaviour>(); }, false, ANALYTICS_EVENT::COMPLETE, "LevelCompleted(12)", ""},
        {"hard level", [](GameObject& o) { o.AddComponent<HardLevelBehaviour>(); }, false, ANALYTICS_EVENT::START, "", "Progression(Start, Stage_12)"},
        {"challenge start", [](GameObject& o) { o.AddComponent<ChallengeStage>(); }, false, ANALYTICS_EVENT::START, "", "Progression(Start, Challenge_7)"},
        {"challenge failure", [](GameObject& o) { o.AddComponent<ChallengeStage>(); }, false, ANALYTICS_EVENT::FAILED, "", "Progression(Fail, Challenge_7)"},
        {"challenge completion", [](GameObject& o) { o.AddComponent<ChallengeStage>(); }, false, ANALYTICS_EVENT::COMPLETE, "", "Progression(Complete, Challenge_12)"},
        {"after a challenge", none, true, ANALYTICS_EVENT::START, "", "Progression(Start, Stage_12)"},
        {"tournament after a challenge", [](GameObject& o) { o.AddComponent<TournamentBehaviour>(); }, true, ANALYTICS_EVENT::COMPLETE, "", "Progression(Complete, Tournament_4)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& stage = GameObject::Create("Stage");
        row.make(stage);
        StageBehaviour::This.Reset();
        GameBehaviour::nPreMode = row.preChallenge ? MODE::CHALLENGE : MODE::NOTHING;
        Analytics::Event(row.event);
        // An empty expectation is a check too: that SDK must not have been called at all.
        if (row.publisher.empty()) EXPECT_THAT(PublisherSdk::Calls(), IsEmpty());
        else EXPECT_THAT(PublisherSdk::Calls(), ElementsAre(row.publisher));
        if (row.analytics.empty()) EXPECT_THAT(AnalyticsSdk::Calls(), IsEmpty());
        else EXPECT_THAT(AnalyticsSdk::Calls(), ElementsAre(row.analytics));
        // Removed at once, so the next row does not find this row's level component.
        GameObject::DestroyImmediate(&stage);
        PublisherSdk::ClearCalls();
        AnalyticsSdk::ClearCalls();
    }
}

TEST_F(AnalyticsTest, AStartStampsTheStageIndexAndAValueNamesTheLevel) {
    GameBehaviour::stageIndex = 130;
    GameObject::Create("Stage").AddComponent<HardLevelBehaviour>();
    // The text given replaces the level name, and a completion leaves preLevelIndex at -1; only
    // the start below stamps it.
    Analytics::Event(ANALYTICS_EVENT::COMPLETE, "Custom");
    EXPECT_EQ(GameBehaviour::preLevelIndex, -1);
    Analytics::Event(ANALYTICS_EVENT::START);
    EXPECT_EQ(GameBehaviour::preLevelIndex, 130) << "counted without wrapping";
    EXPECT_THAT(AnalyticsSdk::Calls(), ElementsAre("Progression(Complete, Custom)", "Progression(Start, Stage_131)"));
}

TEST_F(AnalyticsTest, WithoutTrackingAuthorisationNothingGoesToTheAnalyticsSdk) {
    TallyrunEventListener::This->isConnect = false;
    // With tracking connected this start would be reported as Challenge_7. Without it the event is
    // dropped, not passed to the publisher SDK instead.
    GameObject::Create("Stage").AddComponent<ChallengeStage>();
    Analytics::Event(ANALYTICS_EVENT::START);
    EXPECT_THAT(AnalyticsSdk::Calls(), IsEmpty());
    EXPECT_THAT(PublisherSdk::Calls(), IsEmpty());
}

// Adds no listener in SetUp, because each row below needs one created under its own platform.
class TallyrunTest : public EngineTest {};

TEST_F(TallyrunTest, OnlyAnAuthorisedIosPlayerCountsAsConnected) {
    struct Row {
        const char* name;
        RuntimePlatform platform;
        TrackingStatus answer;
        // Whether a tracking request is expected in the journal.
        bool asked;
        // What IsConnect should answer. On Android it is false although the prepared answer is
        // Authorized, since nobody asks for it.
        bool connected;
    };
    const Row rows[] = {
        {"android", RuntimePlatform::Android, TrackingStatus::Authorized, false, false},
        {"ios authorised", RuntimePlatform::IPhonePlayer, TrackingStatus::Authorized, true, true},
        {"ios denied", RuntimePlatform::IPhonePlayer, TrackingStatus::Denied, true, false},
        {"ios restricted", RuntimePlatform::IPhonePlayer, TrackingStatus::Restricted, true, false},
        {"ios not determined", RuntimePlatform::IPhonePlayer, TrackingStatus::NotDetermined, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new run per row, so the listener and journal of the previous row do not count.
        game->Restart();
        Application::platform = row.platform;
        // Platform and answer are in place before the listener is created, so they are what it
        // sees from its first moment.
        AnalyticsSdk::SetTrackingAnswer(row.answer);
        GameObject::Create("Tallyrun").AddComponent<TallyrunEventListener>();
        game->RunFrames(3);
        // Holds in every row: a refused or missing authorisation does not stop the SDK from being
        // initialised.
        EXPECT_TRUE(AnalyticsSdk::IsInitialized());
        // Looks only at the start of each entry, so whatever follows the request's name does not
        // matter.
        const bool asked = std::any_of(AnalyticsSdk::Calls().begin(), AnalyticsSdk::Calls().end(),
                                       [](const std::string& call) { return call.starts_with("RequestTracking"); });
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(TallyrunEventListener::IsConnect(), row.connected);
    }
    // The last row leaves the platform on IPhonePlayer; this static value is set to Android before
    // the test ends.
    Application::platform = RuntimePlatform::Android;
}

}  // namespace
