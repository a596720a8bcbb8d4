/*
 * Checks an analytics SDK whose tracking answer is chosen by the test or by a settings file, so no
 * user is asked. Requests are answered through a callback in a later frame, and each call and
 * answer is written as text to the list that Calls returns. The tests compare that list, and
 * restart the engine where they need it empty.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <fstream>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {
class AnalyticsSdkTest : public EngineTest {};

TEST_F(AnalyticsSdkTest, AnswersTheTrackingRequestAtTheNextFrame) {
    for (const TrackingStatus answer : {TrackingStatus::NotDetermined, TrackingStatus::Restricted,
                                        TrackingStatus::Denied, TrackingStatus::Authorized}) {
        SCOPED_TRACE(ToString(answer));
        // Empties the list of calls, so each answer is judged by its own two entries and not by
        // those of the rounds before.
        game->Restart();
        AnalyticsSdk::SetTrackingAnswer(answer);
        std::vector<TrackingStatus> heard;
        AnalyticsSdk::RequestTrackingAuthorization([&heard](TrackingStatus status) { heard.push_back(status); });
        EXPECT_TRUE(heard.empty()) << "never inside the request";
        game->RunFrames(1);
        EXPECT_THAT(heard, ElementsAre(answer));
        // More frames would show an answer that is delivered again.
        game->RunFrames(5);
        EXPECT_EQ(heard.size(), 1u) << "answered once";
        EXPECT_THAT(AnalyticsSdk::Calls(),
                    ElementsAre("RequestTrackingAuthorization", std::string("-> Tracking(") + ToString(answer) + ")"));
    }
}

TEST_F(AnalyticsSdkTest, TakesItsAnswerFromTheSettingsFile) {
    EXPECT_EQ(AnalyticsSdk::TrackingAnswer(), TrackingStatus::Authorized) << "without a file";
    // The file's answer differs from the default Authorized, so reading Denied proves that the
    // file was used.
    AnalyticsSdk::SetSettingsPath(TestContent("sdk") + "/StreamingAssets/sdk.json");
    EXPECT_EQ(AnalyticsSdk::TrackingAnswer(), TrackingStatus::Denied);
}

TEST_F(AnalyticsSdkTest, AnAnswerGivenByNumberIsRefusedAndAuthorizedStays) {
    const std::string path = game->Folder() + "/numbered.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // SDK looks at it.
    std::ofstream(path) << R"({"analytics": {"trackingAnswer": 2}})";
    AnalyticsSdk::SetSettingsPath(path);
    EXPECT_EQ(AnalyticsSdk::TrackingAnswer(), TrackingStatus::Authorized);
    EXPECT_EQ(game->log.Count("numbered.json] unknown trackingAnswer \"2\", answering Authorized"), 1);
}

TEST_F(AnalyticsSdkTest, AnAnswerForADestroyedListenerIsNotDelivered) {
    GameObject& owner = GameObject::Create("Listener");
    int calls = 0;
    // The second argument ties the callback to an object. The answer falls due in a later frame,
    // and by then the owner is dead, so the callback is skipped.
    AnalyticsSdk::RequestTrackingAuthorization([&calls](TrackingStatus) { ++calls; }, Ref<Object>(&owner));
    Object::DestroyImmediate(&owner);
    game->RunFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnalyticsSdkTest, RecordsProgressionOnlyOnceInitialised) {
    // An event sent too early is not kept for later: it is recorded as dropped, and Initialize
    // does not send it again.
    AnalyticsSdk::ProgressionEvent(ProgressionStatus::Start, "Stage_1");
    EXPECT_FALSE(AnalyticsSdk::IsInitialized());
    AnalyticsSdk::Initialize();
    AnalyticsSdk::ProgressionEvent(ProgressionStatus::Start, "Challenge_7");
    AnalyticsSdk::ProgressionEvent(ProgressionStatus::Fail, "Challenge_7");
    AnalyticsSdk::ProgressionEvent(ProgressionStatus::Complete, "Tournament_2");
    EXPECT_THAT(AnalyticsSdk::Calls(),
                ElementsAre("Progression(Start, Stage_1): dropped, not initialised", "Initialize",
                            "Progression(Start, Challenge_7)", "Progression(Fail, Challenge_7)",
                            "Progression(Complete, Tournament_2)"));
    game->Restart();
    EXPECT_FALSE(AnalyticsSdk::IsInitialized()) << "a new engine starts afresh";
    EXPECT_TRUE(AnalyticsSdk::Calls().empty());
}
}  // namespace
