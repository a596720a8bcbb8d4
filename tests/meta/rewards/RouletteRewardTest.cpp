/*
 * Exercises the prize wheel, its cool-down and the HUD button that counts it down. A free spin
 * stamps "Roulette.Time", and the view's buttons, IsAllowRoulette and the countdown all follow
 * from that stamp and the clock, which the fixture holds still. When the wheel stops, the slice
 * under the pointer pays gold or loads a challenge. Tests that need a certain slice turn the wheel
 * by hand and put it at its stop instead of spinning it.
 */
#include "meta/rewards/RouletteReward.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "stage/level/StageBehaviour.h"
#include "framework/components/UserInterface.h"
#include "framework/data/DateStamp.h"
#include "meta/economy/Gold.h"
#include "meta/missions/DailyMission.h"
#include "meta/rewards/ButtonRoulette.h"
#include "platform/animation/Animation.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kTen = 1798365600;   // 10:00:00 on a fixed day

class RouletteRewardTest : public InLevelTest {
protected:
    // The missions are set up after the clock, so they start from the fixed time.
    void SetUp() override {
        InLevelTest::SetUp();
        Clock::Set(kTen);
        DailyMission::Initialize();
    }
    // Opens the view with the last free spin `ago` seconds back.
    RouletteReward* Open(int ago) {
        // Written before the view opens, since its buttons depend on the stamp. A negative value
        // puts the stamp ahead of the clock.
        PlayerPrefs::SetString("Roulette.Time", DateStamp::Write(kTen - ago));
        RouletteReward::ON();
        game->RunFrames(2);
        return RouletteReward::This.Get();
    }
    // Presses hidden buttons as well, which lets a test show that the view itself refuses a spin
    // that is not due.
    static void Press(RouletteReward& view, const char* name) {
        Child(view.gameObject(), name)->GetComponent<Button>()->Press();
    }
    static bool Shown(RouletteReward& view, const char* name) { return Child(view.gameObject(), name)->activeSelf(); }
    void RunUntilStopped(RouletteReward& view) {
        ASSERT_TRUE(game->RunUntil([&] { return !view.IsSpinning(); }, 400));
    }
};

TEST_F(RouletteRewardTest, TheButtonCountsTheCoolDownInMinutesAndSeconds) {
    struct Row {
        long long left;
        const char* text;
    };
    // 301 s is five minutes and one second, both padded to two digits. Zero and overdue times give
    // the same text.
    const Row rows[] = {{301, "05:01"}, {300, "05:00"}, {299, "04:59"}, {61, "01:01"}, {1, "00:01"}, {0, "SPIN!"}, {-40, "SPIN!"}};
    for (const Row& row : rows) EXPECT_EQ(ButtonRoulette::Countdown(row.left), row.text) << row.left;
}

// The limit is inclusive: 299 s is too early and 300 s is enough. A stamp 60 s ahead of the clock
// does not count as due.
TEST_F(RouletteRewardTest, TheFreeSpinIsDueFromThreeHundredSecondsOn) {
    struct Row {
        int ago;
        bool free;
    };
    const Row rows[] = {{0, false}, {299, false}, {300, true}, {5000, true}, {-60, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ago);
        RouletteReward* view = Open(row.ago);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(RouletteReward::IsAllowRoulette(), row.free);
        EXPECT_EQ(Shown(*view, "Roll"), row.free);
        EXPECT_EQ(Shown(*view, "Ad"), !row.free);
        EXPECT_FALSE(view->IsSpinning());
        const int start = Gold::Get();
        Press(*view, "Roll");   // the free-spin button, pressed even when hidden, spins only when due
        game->RunFrames(1);
        EXPECT_EQ(view->IsSpinning(), row.free);
        if (row.free) RunUntilStopped(*view);
        // Gold alone would not do as proof of a spin, because coins may still be on their way and
        // a challenge slice pays none; isComplete covers those cases.
        EXPECT_EQ(Gold::Get() > start || view->isComplete, row.free);
        view->Release();
        game->RunFrames(2);
    }
}

TEST_F(RouletteRewardTest, TheSliceUnderThePointerPaysItsGoldOnceAndTheCloseWaitsForTheStop) {
    // The wheel turned so that slice n points up, at the pointer.
    struct Row {
        float angle;
        int gold;
    };
    // The slices lie 45 degrees apart, and an angle between two counts for the nearer one: 100
    // pays 200, just as 90 does. The slice at 135 is left out here because it loads a challenge.
    const Row rows[] = {{0, 100}, {45, 50}, {90, 200}, {180, 150}, {270, 300}, {315, 100}, {100, 200}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        RouletteReward* view = Open(400);
        ASSERT_NE(view, nullptr);
        view->roulette->SetLocalEulerAngles({0.0f, 0.0f, row.angle});
        view->fLerp = 0.0f;   // at the stop
        // With the wheel set at its stop, the next frame settles the slice as the end of a real
        // spin would.
        view->Enable(true);
        const int start = Gold::Get();
        game->RunFrames(1);
        EXPECT_TRUE(view->isComplete);
        EXPECT_FALSE(view->IsSpinning());
        EXPECT_TRUE(PaidCoinByCoin(*game, start, row.gold));
        // Time for a second payment to show up if the slice were settled again on a later frame.
        game->RunSeconds(0.5f);
        EXPECT_EQ(Gold::Get(), start + row.gold) << "paid once";
        view->Release();
        game->RunFrames(2);
    }

    // A whole spin: the close does nothing while the wheel turns; the gold is that of a
    // slice; a second free spin is refused; the spin counts for the missions.
    PlayerPrefs::SetString(DailyMission::Key(0, "Type"), "ROULETTE");
    PlayerPrefs::SetInt(DailyMission::Key(0, "Value"), 0);
    // A maximum of 2 leaves the mission unfinished after one spin, so its value can be read as 1.
    PlayerPrefs::SetInt(DailyMission::Key(0, "Max"), 2);
    RouletteReward* view = Open(400);
    const int start = Gold::Get();
    Press(*view, "Roll");
    game->RunFrames(1);
    EXPECT_TRUE(view->IsSpinning());
    EXPECT_EQ(PlayerPrefs::GetString("Roulette.Time"), DateStamp::Write(kTen)) << "the free spin is used";
    EXPECT_TRUE(Shown(*view, "Ad"));
    EXPECT_FALSE(Shown(*view, "Roll"));
    EXPECT_EQ(DailyMission::GetValue(0), 1);
    Press(*view, "Close");
    game->RunSeconds(0.5f);
    EXPECT_TRUE(RouletteReward::Is()) << "closed while spinning";
    RunUntilStopped(*view);
    // Coins arrive one by one; the sum is compared once the last has had time to land.
    game->RunSeconds(3.0f);
    const int paid = Gold::Get() - start;
    EXPECT_TRUE(paid == 50 || paid == 100 || paid == 150 || paid == 200 || paid == 300) << paid;
    // Goes past the hidden button, so the refusal has to come from Roll itself.
    view->Roll(false);
    game->RunFrames(1);
    EXPECT_FALSE(view->IsSpinning()) << "no second free spin";
    UserInterface::Delay(0.0f);
    Press(*view, "Close");
    game->RunFrames(2);
    EXPECT_FALSE(RouletteReward::Is());
}

// The last free spin is 10 s old, so none is due and a spin can come from the video alone. That
// spin must leave the stamp untouched, or watching a video would put off the next free one.
TEST_F(RouletteRewardTest, TheVideoSpinsAgainAfterItsRewardOnly) {
    for (const VideoOutcome outcome : {VideoOutcome::Skip, VideoOutcome::Watch}) {
        SCOPED_TRACE(outcome == VideoOutcome::Watch ? "watched" : "skipped");
        PublisherSdk::Settings().videoOutcome = outcome;
        RouletteReward* view = Open(10);
        ASSERT_TRUE(Shown(*view, "Ad"));
        // Puts the view in the state after a finished spin, from which the video has to start
        // another.
        view->isComplete = true;
        auto* button = Child(view->gameObject(), "Ad")->GetComponent<ButtonRouletteRewardAd>();
        Press(*view, "Ad");
        // Checked before a frame runs, so the button has to switch itself off within the press.
        EXPECT_FALSE(button->enabled()) << "off while the video runs";
        // Remembers a spin seen on any polled frame, as it may start while the wait for the video
        // and the button is still going on.
        bool spun = false;
        ASSERT_TRUE(game->RunUntil([&] {
            spun = spun || view->IsSpinning();
            return !PublisherSdk::IsShowingAd() && button->enabled();
        }, 400));
        game->RunFrames(3);
        spun = spun || view->IsSpinning();
        EXPECT_EQ(spun, outcome == VideoOutcome::Watch);
        EXPECT_EQ(PlayerPrefs::GetString("Roulette.Time"), DateStamp::Write(kTen - 10)) << "the cool-down stands";
        view->Release();
        game->RunFrames(2);
    }
}

// Steps through the delay after a challenge slice: at 0.8 s nothing loads yet, at 1.2 s the view
// is still open, and at 1.8 s it is gone. Gold must not change along the way.
TEST_F(RouletteRewardTest, AChallengeSliceLoadsTheChallengeAndClosesTheView) {
    RouletteReward* view = Open(400);
    view->roulette->SetLocalEulerAngles({0.0f, 0.0f, 135.0f});
    view->fLerp = 0.0f;
    view->Enable(true);
    const int start = Gold::Get();
    game->RunFrames(1);
    EXPECT_TRUE(view->isComplete);
    game->RunSeconds(0.8f);
    EXPECT_TRUE(RouletteReward::Is());
    EXPECT_FALSE(SceneChanger::Current()) << "the challenge waits a second";
    game->RunSeconds(0.4f);
    EXPECT_TRUE(RouletteReward::Is()) << "open while the challenge loads";
    game->RunSeconds(0.6f);
    EXPECT_FALSE(RouletteReward::Is());
    // Both conditions count, since the challenge flag alone does not show that a stage is running.
    EXPECT_TRUE(game->RunUntil([] { return CGame::IsChellange() && StageBehaviour::Get(); }, 600))
        << "the challenge is played";
    EXPECT_EQ(Gold::Get(), start);
}

TEST_F(RouletteRewardTest, TheHudButtonShowsSpinAtFirstThenCountsDownAfterAFreeSpin) {
    ButtonRoulette* button = GameObject::FindObjectOfType<ButtonRoulette>(true);
    ASSERT_NE(button, nullptr);
    PlayerPrefs::DeleteKey("Roulette.Time");
    // The original is switched off before it is copied, so the copy starts inactive too and first
    // wakes at SetActive below, with the stamp already deleted.
    button->gameObject().SetActive(false);
    GameObject& copy = *GameObject::Instantiate(button->gameObject(), button->transform().parent());
    ButtonRoulette* fresh = copy.GetComponent<ButtonRoulette>();
    fresh->SetEnabled(true);   // the HUD's own may have stopped its countdown already
    copy.SetActive(true);
    game->RunFrames(2);
    // A stamp exactly 300 s back makes the spin due at once, without a special case for players
    // who have never spun.
    EXPECT_EQ(PlayerPrefs::GetString("Roulette.Time"), DateStamp::Write(kTen - 300)) << "the first spin is free";
    // A stamp that cannot be read is taken as none.
    PlayerPrefs::SetString("Roulette.Time", "soon");
    RouletteReward::StampFirstStart();
    EXPECT_EQ(PlayerPrefs::GetString("Roulette.Time"), DateStamp::Write(kTen - 300));
    EXPECT_EQ(fresh->m_text->text, "SPIN!");
    EXPECT_TRUE(fresh->m_animation->enabled());
    // With nothing to count the component switches itself off; the free spin below has to switch
    // it on again.
    EXPECT_FALSE(fresh->enabled());

    fresh->ONCLICK();
    game->RunFrames(2);
    RouletteReward* view = RouletteReward::This.Get();
    ASSERT_NE(view, nullptr);
    Press(*view, "Roll");
    game->RunFrames(1);
    // One second after the stamp, 300 - 1 = 299 s are left, which reads 04:59.
    Clock::Set(kTen + 1);
    game->RunFrames(1);
    EXPECT_TRUE(fresh->enabled());
    EXPECT_EQ(fresh->m_text->text, "04:59");
    Clock::Set(kTen + 299);
    game->RunFrames(1);
    EXPECT_EQ(fresh->m_text->text, "00:01");
    // Nothing is left at exactly 300 s, so the text changes and the countdown stops in the same
    // frame.
    Clock::Set(kTen + 300);
    game->RunFrames(1);
    EXPECT_EQ(fresh->m_text->text, "SPIN!");
    EXPECT_FALSE(fresh->enabled());
}

}  // namespace
