/*
 * Checks a publisher SDK that plays through start-up, remote values, rewarded videos and
 * interstitials without showing real ads. Initialize starts a countdown that the engine's frames
 * carry on, and once it is over ads can be shown and remote values read. Ads report through
 * listener lists, in frames after the call that showed them, while Calls keeps a text record of
 * requests, refusals and notifications. Settings come from the content's JSON file, and tests
 * change them in place or point the SDK at a file of their own.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {
// tests/content/sdk/StreamingAssets/sdk.json: ready after 0.25 s, videos play 0.5 s,
// interstitials 0.25 s, ad unit "unit-rv", reward "Coins" x5, placement "Capped" unavailable.
class PublisherSdkTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("sdk"); }

    // The delay of 0.25 s takes 15 frames, well inside the limit of 60. A failing ASSERT leaves
    // this helper only, not the test that called it.
    void StartReady() {
        PublisherSdk::Initialize();
        ASSERT_TRUE(game->RunUntil([] { return PublisherSdk::IsReady(); }, 60));
    }
    // Notes every ad notification with the frame it came in.
    void Listen() {
        // Keeps this pointer for as long as the listeners stay registered; the two lists grow
        // together, one entry each per notification.
        const auto note = [this](const std::string& what) { heard.push_back(what); frames.push_back(Time::frameCount); };
        PublisherSdk::RewardedVideoOpened().Add([note](const SdkAdUnit& unit) { note("opened " + unit.adUnitId + " " + unit.placementName); });
        PublisherSdk::RewardedVideoRewarded().Add([note](const SdkPlacement& placement) {
            note("rewarded " + placement.placementName + " " + placement.rewardName + " " + std::to_string(placement.rewardAmount));
        });
        PublisherSdk::RewardedVideoClosed().Add([note](const SdkAdUnit& unit) { note("closed " + unit.placementName); });
        PublisherSdk::InterstitialOpened().Add([note](const SdkAdUnit& unit) { note("interstitial opened " + unit.adUnitId); });
        PublisherSdk::InterstitialClosed().Add([note](const SdkAdUnit& unit) { note("interstitial closed " + unit.adUnitId); });
    }
    std::vector<std::string> heard;
    // Holds the frame for the entry at the same index in heard, which is true only while neither
    // list is cleared alone.
    std::vector<long long> frames;
};

TEST_F(PublisherSdkTest, BecomesReadyAfterItsDelayAndCallsTheListenerOnce) {
    struct Row {
        const char* name;
        float delaySeconds;
        // At -1 the delay in seconds counts; from 0 up this number of frames takes its place.
        int delayFrames;
        int framesToReady;
    };
    // A frame lasts 1/60 s, so 0.25 s is 15 frames and 0.5 s is 30. The third row would take 540
    // frames if its 9 s counted, but is ready after 3.
    for (const Row row : {Row{"a quarter second", 0.25f, -1, 15}, Row{"half a second", 0.5f, -1, 30},
                          Row{"three frames", 9.0f, 3, 3}, Row{"no delay still waits a frame", 0.0f, -1, 1}}) {
        SCOPED_TRACE(row.name);
        game->Restart();
        PublisherSdk::Settings().readyDelaySeconds = row.delaySeconds;
        PublisherSdk::Settings().readyDelayFrames = row.delayFrames;
        int calls = 0;
        PublisherSdk::Initialize([&calls] { ++calls; });
        EXPECT_FALSE(PublisherSdk::IsReady()) << "never inside Initialize";
        // Stops one frame short, so the frame after it pins down the exact moment. In the last row
        // this runs no frames at all.
        game->RunFrames(row.framesToReady - 1);
        EXPECT_FALSE(PublisherSdk::IsReady());
        EXPECT_EQ(calls, 0);
        game->RunFrames(1);
        EXPECT_TRUE(PublisherSdk::IsReady());
        EXPECT_EQ(calls, 1);
        game->RunFrames(20);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(PublisherSdkTest, ListenersJoiningLateHearAtTheNextFrameAndDeadOwnersNever) {
    StartReady();
    GameObject& owner = GameObject::Create("Listener");
    int late = 0, owned = 0;
    PublisherSdk::AddReadinessListener([&late] { ++late; });
    // The SDK is ready already, so a second Initialize just adds one more listener, here one tied
    // to owner.
    PublisherSdk::Initialize([&owned] { ++owned; }, Ref<Object>(&owner));
    // The owner dies before the frame in which its listener would have been called.
    Object::DestroyImmediate(&owner);
    EXPECT_EQ(late, 0) << "not inside the call";
    game->RunFrames(3);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(PublisherSdk::Calls().front(), "Initialize");
}

TEST_F(PublisherSdkTest, RemoteValuesComeFromTheSettingsFileOnceReady) {
    PublisherSdk::Initialize();
    EXPECT_EQ(PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", -1), -1) << "not before readiness";
    game->RunUntil([] { return PublisherSdk::IsReady(); }, 60);
    struct Row {
        const char* key;
        int defaultValue;
        int want;
    };
    // Text that reads as a number is converted (AsText gives 7), other text falls back to the
    // caller's default (Words gives 4), and 1.5 loses its fraction and gives 1.
    for (const Row row : {Row{"AddItem_MidLevelINT", -1, 2}, Row{"Missing", -1, -1}, Row{"AsText", 0, 7},
                          Row{"Words", 4, 4}, Row{"Fraction", 0, 1}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(PublisherSdk::GetRemoteInt(row.key, row.defaultValue), row.want);
    }
    EXPECT_FLOAT_EQ(PublisherSdk::GetRemoteFloat("Fraction", 0.0f), 1.5f);
    EXPECT_EQ(PublisherSdk::GetRemoteString("Words", "-"), "abc");
    EXPECT_EQ(PublisherSdk::GetRemoteString("Missing", "-"), "-");

    PublisherSdk::SetRemoteValue("AddItem_MidLevelINT", 3);
    EXPECT_EQ(PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", -1), 3);
    // Removing drops the key altogether: the file's own 2 does not come back, and the caller's
    // default is returned.
    PublisherSdk::RemoveRemoteValue("AddItem_MidLevelINT");
    EXPECT_EQ(PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", -1), -1);
}

TEST_F(PublisherSdkTest, AMissingOrBrokenSettingsFileGivesDefaults) {
    const std::string broken = game->Folder() + "/broken.json";
    // The text breaks off in the middle of an object, so it cannot be parsed.
    std::ofstream(broken) << "{ \"publisher\": { \"readyDelaySeconds\": ";
    for (const std::string& path : {game->Folder() + "/none.json", broken}) {
        SCOPED_TRACE(path);
        PublisherSdk::SetSettingsPath(path);
        // The default is 0.5 s, not the 0.25 s of the content's file, so nothing from the earlier
        // file lingers.
        EXPECT_FLOAT_EQ(PublisherSdk::Settings().readyDelaySeconds, 0.5f);
        EXPECT_EQ(PublisherSdk::Settings().rewardedAdUnit, PublisherSdkSettings{}.rewardedAdUnit);
    }
    EXPECT_EQ(game->log.Count("broken.json"), 1) << "the bad file is named once";
    // Start-up must still work on defaults alone: 0.5 s is 30 frames, within the 60 that are
    // allowed.
    StartReady();
    EXPECT_EQ(PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", -1), -1);
}

// Each number of the settings file has a range: a value outside it, or of another kind,
// keeps the default with a line naming the file and the key (the probe's case: a start-up
// delay of 1e9 s, with which the game never starts). A file nested beyond the content
// limit is refused as a whole (the probe's: 100,000 lists deep).
TEST_F(PublisherSdkTest, SettingsOutsideTheirRangeOrTooDeepKeepTheDefaultsWithALine) {
    struct Row {
        const char* name;
        std::string publisher;   // the "publisher" object's text
        float wantDelay;
        // -1 is the default and means that no delay in frames is set.
        int wantFrames;
        const char* wantLine;   // "" for none
    };
    // The limits themselves are accepted and the nearest value beyond them is refused, so 30 and
    // 1800 pass while 30.5 and 1801 do not. The last row is nested lists where an object belongs.
    const Row rows[] = {
        {"Zero", R"({"readyDelaySeconds": 0})", 0.0f, -1, ""},
        {"Largest", R"({"readyDelaySeconds": 30})", 30.0f, -1, ""},
        {"JustOver", R"({"readyDelaySeconds": 30.5})", 0.5f, -1, "readyDelaySeconds 30.5 is not a number from 0 to 30"},
        {"Probe", R"({"readyDelaySeconds": 1e9})", 0.5f, -1, "readyDelaySeconds 1000000000.0 is not a number from 0 to 30"},
        {"Negative", R"({"readyDelaySeconds": -0.25})", 0.5f, -1, "readyDelaySeconds -0.25 is not a number"},
        {"Text", R"({"readyDelaySeconds": "2"})", 0.5f, -1, "readyDelaySeconds \"2\" is not a number"},
        {"FramesLargest", R"({"readyDelayFrames": 1800})", 0.5f, 1800, ""},
        {"FramesOver", R"({"readyDelayFrames": 1801})", 0.5f, -1, "readyDelayFrames 1801 is not a whole number from -1 to 1800"},
        {"FramesHalf", R"({"readyDelayFrames": 2.5})", 0.5f, -1, "readyDelayFrames 2.5 is not a whole number"},
        {"Deep", std::string(100000, '[') + std::string(100000, ']'), 0.5f, -1, "nests deeper than"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counts below are for one row, so the lines of earlier rows have to go.
        game->log.Clear();
        const std::string path = game->Folder() + "/ranges.json";
        std::ofstream(path) << R"({"publisher": )" << row.publisher << "}";
        // Back to the defaults first, or a value left by the row before could pass for one that
        // was kept.
        PublisherSdk::Settings() = PublisherSdkSettings{};
        PublisherSdk::SetSettingsPath(path);
        EXPECT_FLOAT_EQ(PublisherSdk::Settings().readyDelaySeconds, row.wantDelay);
        EXPECT_EQ(PublisherSdk::Settings().readyDelayFrames, row.wantFrames);
        // An empty text means that the row's value is accepted, and then no warning may appear at
        // all.
        if (*row.wantLine) {
            EXPECT_EQ(game->log.Count(row.wantLine), 1);
            EXPECT_EQ(game->log.Count("ranges.json"), 1) << "the file is named";
        } else {
            EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
        }
    }
}

TEST_F(PublisherSdkTest, AVideoOutcomeGivenByNumberIsRefusedAndViewersWatchToTheEnd) {
    const std::string path = game->Folder() + "/numbered.json";
    std::ofstream(path) << R"({"publisher": {"videoOutcome": 1}})";
    PublisherSdk::SetSettingsPath(path);
    // The number is not taken as a position in the enum; the outcome has to be given by name, and
    // Watch stays.
    EXPECT_EQ(PublisherSdk::Settings().videoOutcome, VideoOutcome::Watch);
    EXPECT_EQ(game->log.Count("numbered.json] unknown videoOutcome \"1\", viewers watch to the end"), 1);
}

struct VideoCase {
    const char* name;
    VideoOutcome outcome;
    // Expected both from the question whether a video is available and from the call that shows
    // it.
    bool shown;
    std::vector<std::string> heard;
    // The start of the last recorded line; what follows it is not compared.
    const char* recorded;
};

// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const VideoCase& row, std::ostream* os) { *os << row.name; }

class PublisherSdkVideo : public PublisherSdkTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(PublisherSdkVideo, NotifiesInOrderAcrossFrames) {
    const VideoCase& row = GetParam();
    StartReady();
    Listen();
    // Changed after start-up, which works because the outcome is looked up when a video is asked
    // for.
    PublisherSdk::Settings().videoOutcome = row.outcome;
    EXPECT_EQ(PublisherSdk::IsRewardedVideoAvailable(), row.shown);
    const long long shownAt = Time::frameCount;
    EXPECT_EQ(PublisherSdk::ShowRewardedVideo("Revive"), row.shown);
    EXPECT_TRUE(heard.empty()) << "nothing inside the call";
    // Two seconds are 120 frames, ample for a video of half a second and the notifications after
    // it.
    game->RunSeconds(2.0f);
    EXPECT_EQ(heard, row.heard);
    EXPECT_EQ(PublisherSdk::Calls().back().find(row.recorded), 0u) << PublisherSdk::Calls().back();
    // A refused video notifies nobody, so frames is empty and front() below would be invalid.
    if (!row.shown) return;
    ASSERT_EQ(frames.size(), row.heard.size());
    EXPECT_EQ(frames.front(), shownAt + 1) << "opened at the next frame";
    // The second entry is the reward when the video is watched and the closing when it is skipped;
    // 0.5 s is 30 frames in both cases.
    EXPECT_GE(frames[1] - frames[0], 30) << "plays its half second";
    // No two notifications share a frame, so a game can rely on a frame passing between reward and
    // closing.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]) << heard[i];
    EXPECT_FALSE(PublisherSdk::IsShowingAd());
    EXPECT_TRUE(PublisherSdk::IsRewardedVideoAvailable()) << "free for the next one";
}

const VideoCase videoCases[] = {
    {"Watched", VideoOutcome::Watch, true, {"opened unit-rv Revive", "rewarded Revive Coins 5", "closed Revive"},
     "-> RewardedVideoClosed(unit-rv, Revive)"},
    {"Skipped", VideoOutcome::Skip, true, {"opened unit-rv Revive", "closed Revive"}, "-> RewardedVideoClosed(unit-rv, Revive)"},
    {"NoFill", VideoOutcome::NoFill, false, {}, "ShowRewardedVideo(Revive): refused, no fill"},
};
// The row's name becomes part of the test's name, so it must be unique and use letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Table, PublisherSdkVideo, testing::ValuesIn(videoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PublisherSdkTest, RefusesVideosItCannotShow) {
    // Asked for before Initialize, so it is refused; the refusal is recorded all the same, as the
    // first entry below.
    EXPECT_FALSE(PublisherSdk::ShowRewardedVideo("Early"));
    StartReady();
    EXPECT_TRUE(PublisherSdk::IsRewardedVideoAvailable("Revive"));
    EXPECT_FALSE(PublisherSdk::IsRewardedVideoAvailable("Capped"));
    EXPECT_FALSE(PublisherSdk::ShowRewardedVideo("Capped"));
    EXPECT_TRUE(PublisherSdk::ShowRewardedVideo("First"));
    // No frame has run since First was accepted, so nobody has been told that it opened, yet it
    // already blocks other videos and interstitials. Asking for availability leaves no entry in
    // the record.
    EXPECT_FALSE(PublisherSdk::IsRewardedVideoAvailable());
    EXPECT_FALSE(PublisherSdk::ShowRewardedVideo("Second"));
    EXPECT_FALSE(PublisherSdk::ShowInterstitial("Pause"));
    EXPECT_THAT(PublisherSdk::Calls(),
                ElementsAre("ShowRewardedVideo(Early): refused, not initialised", "Initialize", "-> Ready",
                            "ShowRewardedVideo(Capped): refused, placement unavailable", "ShowRewardedVideo(First)",
                            "ShowRewardedVideo(Second): refused, an ad is open", "ShowInterstitial(Pause): refused, an ad is open"));
}

TEST_F(PublisherSdkTest, RemovedAndDeadListenersHearNothing) {
    StartReady();
    GameObject& owner = GameObject::Create("Caller");
    int removed = 0, kept = 0, ownedCalls = 0;
    // The returned id is what Remove takes later.
    const int id = PublisherSdk::RewardedVideoRewarded().Add([&removed](const SdkPlacement&) { ++removed; });
    PublisherSdk::RewardedVideoRewarded().Add([&kept](const SdkPlacement&) { ++kept; });
    PublisherSdk::RewardedVideoRewarded().Add([&ownedCalls](const SdkPlacement&) { ++ownedCalls; }, Ref<Object>(&owner));
    // A rewarded handler that removes itself, as a one-off caller does.
    int selfRemoving = 0, selfId = 0;
    // The id is known only after Add returns, so the handler takes selfId by reference and reads
    // it when it is called; a copy would still hold 0.
    selfId = PublisherSdk::RewardedVideoRewarded().Add([&selfRemoving, &selfId](const SdkPlacement&) {
        ++selfRemoving;
        // Removes an entry from the list that is being delivered at this moment, which must not
        // disturb the other handlers.
        PublisherSdk::RewardedVideoRewarded().Remove(selfId);
    });
    PublisherSdk::RewardedVideoRewarded().Remove(id);
    Object::DestroyImmediate(&owner);
    // Two videos tell a handler that stays from one that removed itself: kept hears both,
    // selfRemoving the first alone.
    for (int video = 0; video < 2; ++video) {
        ASSERT_TRUE(PublisherSdk::ShowRewardedVideo("Revive"));
        game->RunUntil([] { return !PublisherSdk::IsShowingAd(); }, 120);
    }
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(selfRemoving, 1);
    // Only kept is left: one was removed by id, one removed itself, and the one with the dead
    // owner has been dropped from the list too.
    EXPECT_EQ(PublisherSdk::RewardedVideoRewarded().Count(), 1);
}

TEST_F(PublisherSdkTest, EndingAVideoEarlyDecidesTheReward) {
    StartReady();
    Listen();
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        // The listeners stay registered over both rounds, so the first round's entries are taken
        // out.
        heard.clear();
        // The setting says the opposite of what EndAd is told, so the result shows that the
        // argument decides.
        PublisherSdk::Settings().videoOutcome = watched ? VideoOutcome::Skip : VideoOutcome::Watch;
        ASSERT_TRUE(PublisherSdk::ShowRewardedVideo("Skin"));
        // The video opens in the first of these frames, so it is cut off while playing.
        game->RunFrames(2);
        PublisherSdk::EndAd(watched);
        // Reward and closing each take a frame of their own, so three are enough; played out, the
        // video would need about 30.
        game->RunFrames(3);
        EXPECT_FALSE(PublisherSdk::IsShowingAd()) << "well before its play time";
        if (watched) EXPECT_THAT(heard, ElementsAre("opened unit-rv Skin", "rewarded Skin Coins 5", "closed Skin"));
        else EXPECT_THAT(heard, ElementsAre("opened unit-rv Skin", "closed Skin"));
    }
}

TEST_F(PublisherSdkTest, InterstitialsOpenAndCloseWithoutAReward) {
    StartReady();
    Listen();
    EXPECT_TRUE(PublisherSdk::IsInterstitialAvailable());
    ASSERT_TRUE(PublisherSdk::ShowInterstitial("LevelEnd"));
    EXPECT_FALSE(PublisherSdk::IsRewardedVideoAvailable()) << "while it is open";
    // Ten frames are about 0.17 s, short of the 0.25 s an interstitial stays open; the ten after
    // it bring the total to about 0.33 s and past the closing.
    game->RunFrames(10);
    EXPECT_THAT(heard, ElementsAre("interstitial opened sim-interstitial"));
    game->RunFrames(10);
    EXPECT_THAT(heard, ElementsAre("interstitial opened sim-interstitial", "interstitial closed sim-interstitial"));

    // Switches the supply off once the first one has closed, so the refusal gives no fill as its
    // reason and not an open ad.
    PublisherSdk::Settings().interstitialAvailable = false;
    EXPECT_FALSE(PublisherSdk::IsInterstitialAvailable());
    EXPECT_FALSE(PublisherSdk::ShowInterstitial("LevelEnd"));
    EXPECT_EQ(PublisherSdk::Calls().back(), "ShowInterstitial(LevelEnd): refused, no fill");
}

TEST_F(PublisherSdkTest, RecordsWhatTheGameReportsAndWritesItsLogFile) {
    const std::string folder = game->Folder() + "/sdk-log";
    // Set before the first report, so the file gets the same lines as Calls.
    PublisherSdk::SetLogFolder(folder);
    PublisherSdk::LevelStarted(3);
    PublisherSdk::LevelFailed(3);
    PublisherSdk::LevelStarted(3);
    PublisherSdk::LevelCompleted(3);
    PublisherSdk::RewardedVideoDeclined("Revive");
    PublisherSdk::ShowRatingPrompt();
    PublisherSdk::OpenPrivacyPolicy();
    GameObject& promotion = GameObject::Create("CrossPromotion");
    promotion.AddComponent<CrossPromotion>();
    // Adding the component recorded the promotion as shown, and switching its object off records
    // it as hidden. It must still be found while inactive.
    promotion.SetActive(false);
    EXPECT_EQ(PublisherSdk::FindCrossPromotion(), promotion.GetComponent<CrossPromotion>());
    const std::vector<std::string> want = {"LevelStarted(3)", "LevelFailed(3)", "LevelStarted(3)", "LevelCompleted(3)",
                                           "RewardedVideoDeclined(Revive)", "ShowRatingPrompt",
                                           "OpenPrivacyPolicy(" + PublisherSdk::PrivacyPolicyUrl() + ")",
                                           "CrossPromotion(shown)", "CrossPromotion(hidden)"};
    EXPECT_EQ(PublisherSdk::Calls(), want);

    std::ifstream file(folder + "/publisher-sdk.log");
    std::vector<std::string> lines;
    // Each line of the file has a prefix ending in "] "; what follows it is compared with the
    // record. The SDK is still running here, so the lines must reach the disk without waiting for
    // its end.
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(line.find("] ") + 2));
    EXPECT_EQ(lines, want);
}

TEST_F(PublisherSdkTest, ANewEngineStartsTheSdkAfresh) {
    StartReady();
    PublisherSdk::SetRemoteValue("AddItem_MidLevelINT", 9);
    // The engine is restarted with this ad still pending, so an ad left over would show up in the
    // checks below.
    ASSERT_TRUE(PublisherSdk::ShowRewardedVideo("Revive"));
    game->Restart();
    EXPECT_FALSE(PublisherSdk::IsReady());
    EXPECT_FALSE(PublisherSdk::IsShowingAd());
    EXPECT_TRUE(PublisherSdk::Calls().empty());
    int calls = 0;
    PublisherSdk::Initialize([&calls] { ++calls; });
    EXPECT_TRUE(game->RunUntil([&calls] { return calls == 1; }, 60)) << "the new engine steps the SDK";
    // The 9 set before the restart is gone, and the value from the settings file counts again.
    EXPECT_EQ(PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", -1), 2) << "from the file again";
}
}  // namespace
