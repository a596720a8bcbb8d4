/*
 * Plays videos through TessellonEventListener in a running test engine and checks what a player
 * would notice: music, effects, reward and completion. Build assembles the scene, and a request is
 * accepted once RunUntilReady has seen the SDK connect. An accepted request mutes the game at once
 * and leaves two kinds of trace: restore markers in the message queue and the callbacks held by
 * the listener. RunUntilClosed then lets the video end and the queue catch up, after which sound,
 * markers and call counts are compared. The listener is reached through static members, so tests
 * read and replace its fields directly.
 */
#include "framework/services/TessellonEventListener.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/components/SoundBehaviour.h"
#include "framework/messages/CMessageQueue.h"
#include "framework/messages/CSound.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/Config.h"
#include "framework/ui/CanvasBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "stage/aim/PlayerController.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

// Counts the calls of its reward and completion.
class Receiver : public Behaviour {
public:
    int rewards = 0;
    int completions = 0;
    // First argument of the latest completion; one test compares it with the placement name it
    // asked for.
    Var completionParam;
    // Ignores its arguments, so the count tells how often a reward was paid but not for which
    // placement.
    void funcReward(Var, Var) { ++rewards; }
    void funcComplete(Var wParam, Var) {
        ++completions;
        completionParam = wParam;
    }
};

// An application object with its message queue, a main UI canvas and a level's
// play controller with looping music; the SDK is configured by the sdk test
// settings (ready after 0.25 s, videos of 0.5 s).
class ListenerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("audio"); }
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    // Kept apart from SetUp so that the readiness table can build the same scene again after each
    // Restart. The three pointers at the end of the class then refer to the new objects.
    void Build() {
        // Set before the listener is added in the last line of this method, so that it starts with
        // the test settings.
        PublisherSdk::SetSettingsPath(TestContent("sdk") + "/StreamingAssets/sdk.json");
        GameObject& app = GameObject::Create("App");
        // Stays inactive while it is assembled, so that both behaviours come to life together with
        // the queue already below them.
        app.SetActive(false);
        GameObject::Create("MessageQueue").AddComponent<CMessageQueue>().transform().SetParent(&app.transform(), false);
        app.AddComponent<ApplicationBehaviour>();
        app.AddComponent<PlayBehaviour>();
        app.SetActive(true);
        GameObject& canvas = GameObject::Create("MainUI");
        // Goes through the static This, so the PlayBehaviour above has to exist before this line.
        PlayBehaviourBase::This->uiCanvas = &canvas.AddComponent<CanvasBehaviour>();

        GameObject& level = GameObject::Create("Player");
        // Inactive for the same reason as the application object: clip and loop flag are set
        // before the audio source and its music component start.
        level.SetActive(false);
        GameObject& musicObject = GameObject::Create("Bgsound");
        musicObject.transform().SetParent(&level.transform(), false);
        source = &musicObject.AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>("Sounds/tick");
        source->loop = true;
        music = &musicObject.AddComponent<BgsoundBehaviour>();
        music->autoDestroy = false;
        level.AddComponent<PlayerController>();
        level.SetActive(true);

        receiver = &GameObject::Create("Receiver").AddComponent<Receiver>();
        GameObject::Create("Sdk").AddComponent<TessellonEventListener>();
    }
    // A failed ASSERT leaves only this helper and the calling test carries on, so later failures
    // may just follow from a missed readiness.
    void RunUntilReady() { ASSERT_TRUE(game->RunUntil([] { return TessellonEventListener::IsConnect(); }, 60)); }
    // Until the open video has been closed, and a few frames for the queue.
    void RunUntilClosed() {
        // With no video open the condition holds at once, so callers first assert that their
        // request was accepted.
        ASSERT_TRUE(game->RunUntil([] { return !PublisherSdk::IsShowingAd(); }, 120));
        game->RunFrames(3);
    }
    // True while the queue holds the listener's music callback. The tests take this as "muted for
    // the video and still to be restored", so it has to stay false when the music was off
    // beforehand.
    [[nodiscard]] bool MusicMarked() const { return MessageQueue::Is(Callback(&TessellonEventListener::funcBgsoundOn)); }
    [[nodiscard]] bool SoundMarked() const { return MessageQueue::Is(Callback(&TessellonEventListener::funcSoundOn)); }
    [[nodiscard]] Callback Reward() const { return Callback(receiver, &Receiver::funcReward); }
    // Shared, so that the test and the listener hold the same record and the test can see it being
    // emptied after the call.
    [[nodiscard]] std::shared_ptr<tagCallback> Completion() const {
        return std::make_shared<tagCallback>(Callback(receiver, &Receiver::funcComplete));
    }

    AudioSource* source = nullptr;
    BgsoundBehaviour* music = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(ListenerTest, ReadinessSetsTheSwitchesFromTheRemoteValueAndStartsTheGameOnce) {
    struct Row {
        const char* name;
        int remote;   // -100: the key is absent
        int index;
        int levelSet;
        bool hardLevel;
        float pacing;
        bool triggerShoot;
        bool balloon;
    };
    // Values 1 to 3 each choose their own set of switches. An absent key behaves like -1, and 7 is
    // kept as the index but leaves the switches as they are for -1.
    const Row rows[] = {
        {"absent", -100, -1, 0, true, 0.0f, false, false},
        {"-1", -1, -1, 0, true, 0.0f, false, false},
        {"1", 1, 1, 3, false, 50.0f, true, false},
        {"2", 2, 2, 3, false, 55.0f, false, false},
        {"3", 3, 3, 3, false, 60.0f, false, true},
        {"odd", 7, 7, 0, true, 0.0f, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        // Cleared for each row, since the startup trace is later expected exactly once.
        game->traces.clear();
        // The first two rows both log "ABTest: -1", so the count from before this start is taken
        // and one more is expected.
        const int logged = game->log.Count("ABTest: " + std::to_string(row.index));
        Build();
        // No frame has run since Build, so the value is in place before the SDK becomes ready.
        if (row.remote == -100) PublisherSdk::RemoveRemoteValue("AddItem_MidLevelINT");
        else PublisherSdk::SetRemoteValue("AddItem_MidLevelINT", row.remote);
        RunUntilReady();
        // Leaves time for a second start to show up in the startup count below.
        game->RunSeconds(1.0f);
        EXPECT_EQ(ABTest::nIndex, row.index);
        EXPECT_EQ(ABTest::LevelSet, row.levelSet);
        EXPECT_EQ(ABTest::HardLevel, row.hardLevel);
        EXPECT_FLOAT_EQ(ABTest::FSFControll, row.pacing);
        EXPECT_EQ(ABTest::MLITriggerShoot, row.triggerShoot);
        EXPECT_EQ(ABTest::RVBalloon, row.balloon);
        EXPECT_TRUE(ABTest::Tournament) << "the built-in variant 4 of the other switches";
        const std::string shown = std::to_string(row.index);
        EXPECT_EQ(game->log.Count("ABTest: " + shown), logged + 1);
        EXPECT_THAT(game->traces, Contains("trace: sdk-ready variant=" + shown));
        EXPECT_EQ(std::count(game->traces.begin(), game->traces.end(), "trace: startup"), 1);
        EXPECT_TRUE(ApplicationBehaviourBase::This->isStartup);
    }
}

TEST_F(ListenerTest, AVideoMutesTheGameWhileItPlaysAndPaysItsRewardOnce) {
    RunUntilReady();
    music->Play();
    const std::shared_ptr<tagCallback> completion = Completion();
    ASSERT_TRUE(TessellonEventListener::Ad("Revive_RV", Reward()));
    ASSERT_TRUE(TessellonEventListener::This->callback.Is());
    TessellonEventListener::This->complete = completion;   // the four-argument form keeps none; watch this one
    // The muting happens inside the request itself: no frame has run yet, and the music has
    // already stopped.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Config::IsSound());
    // The mute goes through the player's own stored switch, so it outlives a game that ends during
    // the video. The last test of this fixture depends on that.
    EXPECT_EQ(PlayerPrefs::GetInt("NotSound", 0), 1);
    EXPECT_TRUE(MusicMarked());
    EXPECT_TRUE(SoundMarked());

    game->RunFrames(2);   // opened: both markers are queued, nothing changes
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(receiver->rewards, 0);

    RunUntilClosed();
    EXPECT_EQ(receiver->rewards, 1);
    EXPECT_EQ(receiver->completions, 1);
    EXPECT_TRUE(source->isPlaying()) << "the music goes on";
    EXPECT_TRUE(Config::IsSound());
    EXPECT_FALSE(MusicMarked());
    EXPECT_FALSE(SoundMarked());
    // A second payment could come late, so the reward is counted again after another second.
    game->RunSeconds(1.0f);
    EXPECT_EQ(receiver->rewards, 1);
}

TEST_F(ListenerTest, WithTheMusicOffNothingStartsItAndTheCompletionNamesThePlacement) {
    RunUntilReady();
    Config::Bgsound(false);
    // Music that is switched off and paused needs no restoring, so the request below is expected
    // to leave a marker for the effects but none for the music.
    music->Pause();
    const std::shared_ptr<tagCallback> completion = Completion();
    ASSERT_TRUE(TessellonEventListener::Ad("BUILD_META", {}, completion));
    EXPECT_FALSE(MusicMarked());
    EXPECT_TRUE(SoundMarked());
    RunUntilClosed();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(receiver->completions, 1);
    EXPECT_EQ(receiver->completionParam.ToString(), "BUILD_META");
    // Seen through the test's own pointer, so the listener must have emptied the shared record and
    // not merely dropped its reference.
    EXPECT_FALSE(completion->Is()) << "emptied once called";
}

TEST_F(ListenerTest, TheCallersOwnSdkHandlerHearsTheRewardOnce) {
    RunUntilReady();
    int heard = 0;
    std::string placement;
    // The handler captures locals by reference and must not outlive this test; the last check
    // confirms that the listener has let go of it.
    ASSERT_TRUE(TessellonEventListener::Ad("BUILD_META", [&](const SdkPlacement& record) {
        ++heard;
        placement = record.placementName;
    }));
    RunUntilClosed();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(placement, "BUILD_META");
    EXPECT_FALSE(TessellonEventListener::This->m_callback);
}

TEST_F(ListenerTest, ARefusedRequestShowsNothingAndPaysNothingLater) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        std::string placement;
        std::function<void()> undo;
    };
    // Each row makes one request fail and then restores the conditions, because the same loop pass
    // needs a working video straight afterwards.
    const Row rows[] = {
        {"empty placement", [] {}, "", [] {}},
        {"no network", [] { Device::SetReachability(NetworkReachability::NotReachable); }, "Revive_RV",
         [] { Device::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork); }},
        {"no fill", [] { PublisherSdk::Settings().videoOutcome = VideoOutcome::NoFill; }, "Revive_RV",
         [] { PublisherSdk::Settings().videoOutcome = VideoOutcome::Watch; }},
        {"placement capped", [] {}, "Capped", [] {}},
    };
    RunUntilReady();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        EXPECT_FALSE(TessellonEventListener::Ad(row.placement, Reward()));
        // The refusal is known as soon as Ad returns, so the conditions can be restored before the
        // checks.
        row.undo();
        EXPECT_FALSE(PublisherSdk::IsShowingAd());
        EXPECT_FALSE(SoundMarked());
        EXPECT_TRUE(Config::IsSound());
        // A later video of the camp, which brings no reward call, must not pay the refused one.
        ASSERT_TRUE(TessellonEventListener::Ad("BUILD_META"));
        RunUntilClosed();
        // The receiver is shared by all rows, so zero here also covers the rows before.
        EXPECT_EQ(receiver->rewards, 0);
    }
}

TEST_F(ListenerTest, BeforeReadinessAndWhileAVideoPlaysRequestsAreRefused) {
    EXPECT_FALSE(TessellonEventListener::Ad("Revive_RV", Reward())) << "not ready yet";
    RunUntilReady();
    game->RunFrames(1);
    // The request refused before readiness must not be remembered and paid once the SDK is ready.
    EXPECT_EQ(receiver->rewards, 0);

    const std::shared_ptr<tagCallback> first = Completion();
    ASSERT_TRUE(TessellonEventListener::Ad("Revive_RV", {}, first));
    // The request passed an empty reward, so one is put in by hand. The open video then has both a
    // reward and a completion that a refused request could overwrite.
    TessellonEventListener::This->callback = tagCallback(Reward());
    // Bound to the reward counter on purpose: if it replaced the first completion, the end would
    // show two rewards and no completion instead of one of each.
    const std::shared_ptr<tagCallback> second = std::make_shared<tagCallback>(Callback(receiver, &Receiver::funcReward));
    EXPECT_FALSE(TessellonEventListener::Ad("More_Coins", Reward()));
    EXPECT_FALSE(TessellonEventListener::Ad("More_Coins", {}, second));
    EXPECT_EQ(TessellonEventListener::This->complete, first) << "the open video keeps its completion";
    RunUntilClosed();
    EXPECT_EQ(receiver->rewards, 1) << "the first video's reward, once";
    EXPECT_EQ(receiver->completions, 1);
}

TEST_F(ListenerTest, EffectsMutedWhenTheGameEndedMidVideoAreOnAgainAtTheNextStart) {
    RunUntilReady();
    ASSERT_TRUE(TessellonEventListener::Ad("Revive_RV", Reward()));
    EXPECT_FALSE(Config::IsSound());
    // No frame has run since the request, so the game ends with the video still open and nothing
    // restored.
    game->Restart();
    EXPECT_FALSE(Config::IsSound()) << "stored as the player's switch while the video played";
    // Only the listener is created again, without the rest of the scene, so its creation alone
    // must bring the effects back.
    GameObject::Create("Sdk").AddComponent<TessellonEventListener>();
    EXPECT_TRUE(Config::IsSound());
    EXPECT_EQ(game->log.Count("muted for a video"), 1);

    // A player who had switched the effects off keeps them off.
    Config::Sound(false);
    // Both halves restart with the effects off, so that switch alone cannot tell a video's mute
    // from the player's choice. Here no video was open, and the listener must leave the switch
    // alone.
    game->Restart();
    GameObject::Create("Sdk").AddComponent<TessellonEventListener>();
    EXPECT_FALSE(Config::IsSound());
}

}  // namespace
