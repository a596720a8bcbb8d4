/*
 * Runs the advert timer inside a loaded level and follows what its end sets off: a countdown view,
 * an armed trigger or a balloon, depending on the static ABTest settings that Start writes. The
 * tests don't wait out the full pace; they write fDelay or fTime just above a threshold and let
 * one to three frames carry it across. Outcomes are read from the views, the timer's public fields
 * and the publisher SDK's list of calls.
 */
#include "meta/ads/FSFController.h"

#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/ads/RVBalloonBehaviour.h"
#include "meta/ads/ViewADCountdown.h"
#include "framework/data/Item.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

enum class Variant { Plain, TriggerShot, Balloon };

class FSFControllerTest : public InLevelTest {
protected:
    // The level's timer in a variant, its first frame run.
    FSFController* Start(Variant variant, float pace) {
        // The settings are written before the component is added, so the timer's first frame
        // already runs under the chosen variant and pace. Both flags are assigned each time, which
        // clears whatever the previous row left on.
        ABTest::FSFControll = pace;
        ABTest::MLITriggerShoot = variant == Variant::TriggerShot;
        ABTest::RVBalloon = variant == Variant::Balloon;
        StageBehaviour* stage = StageBehaviour::Get();
        FSFController* timer = &stage->gameObject().AddComponent<FSFController>();
        game->RunFrames(1);
        return timer;
    }
    // The interstitials the SDK was asked for.
    static int Interstitials() {
        int count = 0;
        // A call counts when its line begins with the name, so arguments after it don't matter;
        // the comparison adds 0 or 1.
        for (const std::string& call : PublisherSdk::Calls()) count += call.rfind("ShowInterstitial", 0) == 0;
        return count;
    }
};

TEST_F(FSFControllerTest, EachVariantEndsItsTimerAsItShould) {
    struct Row {
        const char* name;
        Variant variant;
        float pace;
        float endsAt;         // fDelay where the timer ends: 0, or 20 with the balloon
        bool countdown;       // the end opens the countdown itself
        bool balloon;
    };
    const Row rows[] = {
        {"plain", Variant::Plain, 55, 0, true, false},
        {"trigger shot", Variant::TriggerShot, 50, 0, false, false},
        {"balloon", Variant::Balloon, 60, 20, false, true},
    };
    // The rows share one level, so each must clear away its view, balloon and timer before the
    // next begins.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FSFController* timer = Start(row.variant, row.pace);
        ASSERT_NE(timer, nullptr);
        // One frame of 1/60 s has been taken off, so a pace of 55 reads about 54.983.
        EXPECT_FLOAT_EQ(timer->fDelay, row.pace - 1.0f / 60.0f);
        EXPECT_TRUE(timer->enabled());
        // Just above the end: still counting.
        timer->fDelay = row.endsAt + 0.03f;
        // From 0.03 above the end, one frame of about 0.0167 leaves 0.013, still counting; the two
        // frames after that carry it to about 0.02 past the end.
        game->RunFrames(1);
        EXPECT_TRUE(timer->enabled());
        EXPECT_FALSE(ViewADCountdown::Is());
        EXPECT_FALSE(timer->isTrigger);
        // Past it.
        game->RunFrames(2);
        EXPECT_FALSE(timer->enabled()) << "the timer stops at its end";
        // A timer that opens the countdown itself stays unarmed; the other two variants arm the
        // trigger instead and leave the opening to a later event.
        EXPECT_EQ(timer->isTrigger, !row.countdown);
        EXPECT_EQ(ViewADCountdown::Is(), row.countdown);
        EXPECT_EQ(static_cast<bool>(timer->m_rvballoon), row.balloon);
        // An advert closing restarts the timer from the full pace, disarmed.
        TessellonEventListener::OnClose({});
        EXPECT_TRUE(timer->enabled());
        EXPECT_FALSE(timer->isTrigger);
        // Compared before another frame runs, as the restarted timer would already have lost 1/60
        // s.
        EXPECT_FLOAT_EQ(timer->fDelay, row.pace);
        if (ViewADCountdown* view = ViewADCountdown::This.Get()) view->Release();
        if (RVBalloonBehaviour* balloon = timer->m_rvballoon.Get()) balloon->gameObject().SetActive(false);
        Object::Destroy(timer);
        game->RunFrames(2);
    }
}

TEST_F(FSFControllerTest, TheTriggerOpensTheCountdownOnlyWhenArmedOrForced) {
    FSFController* timer = Start(Variant::TriggerShot, 50);
    timer->OnTrigger(false);
    game->RunFrames(1);
    EXPECT_FALSE(ViewADCountdown::Is()) << "a shot before the timer's end";
    timer->TriggerActive();
    timer->OnTrigger(false);
    timer->OnTrigger(false);
    game->RunFrames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<ViewADCountdown>().size(), 1u) << "one view however many shots";
    // The first view has to go, or the last check would find it open whatever the forced call did.
    ViewADCountdown::This->Release();
    game->RunFrames(1);
    timer->Reset();
    timer->OnTrigger(true);
    game->RunFrames(1);
    EXPECT_TRUE(ViewADCountdown::Is()) << "forced";
}

TEST_F(FSFControllerTest, TheCountdownShowsItsSecondsAndEndsInAnInterstitial) {
    struct Row {
        float left;
        const char* text;
    };
    // The seconds are cut, not rounded: 4.99 shows 00:04, and the last half second shows 00:00
    // while the countdown is still open.
    const Row rows[] = {{5.0f, "00:05"}, {4.99f, "00:04"}, {1.0f, "00:01"}, {0.5f, "00:00"}};
    ViewADCountdown::ON();
    game->RunFrames(1);
    ViewADCountdown* view = ViewADCountdown::This.Get();
    ASSERT_NE(view, nullptr);
    for (const Row& row : rows) {
        view->fTime = row.left;
        view->Refresh();
        EXPECT_EQ(view->m_text->text, row.text) << row.left;
    }
    // Earlier calls are dropped so that the counts below start from zero.
    PublisherSdk::ClearCalls();
    // One frame leaves about 0.003, so the view stays; the next takes it below zero, which closes
    // the view and asks for exactly one interstitial.
    view->fTime = 0.02f;
    game->RunFrames(1);
    EXPECT_TRUE(ViewADCountdown::Is()) << "not yet below zero";
    EXPECT_EQ(Interstitials(), 0);
    game->RunFrames(2);
    EXPECT_FALSE(ViewADCountdown::Is());
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(game->RunUntil([] { return PublisherSdk::IsShowingAd(); }, 60)) << "the advert covers the game";
}

TEST_F(FSFControllerTest, TheShotBalloonRestartsTheTimerAndOffersARadarForAVideo) {
    FSFController* timer = Start(Variant::Balloon, 60);
    // The balloon variant ends at 20, not 0: one frame turns 20.01 into about 19.993, which brings
    // the balloon and arms the timer.
    timer->fDelay = 20.01f;
    game->RunFrames(2);
    RVBalloonBehaviour* balloon = timer->m_rvballoon.Get();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(timer->isTrigger);
    // Its five-second mark opens the countdown while the timer is armed.
    balloon->delay = 5.01f;
    game->RunFrames(2);
    EXPECT_TRUE(balloon->isTrigger);
    EXPECT_TRUE(ViewADCountdown::Is());
    // Read before the hit, because the reward is checked as one more than whatever was held.
    const int radars = Item::Get(ITEM::RADAR);
    balloon->Hit();
    EXPECT_FALSE(timer->isTrigger);
    EXPECT_TRUE(timer->enabled());
    // The hit alone restarts the timer at its full 60; no frame has run yet to reduce it.
    EXPECT_FLOAT_EQ(timer->fDelay, 60.0f);
    game->RunFrames(2);
    EXPECT_FALSE(timer->m_rvballoon) << "burst";
    EXPECT_TRUE(game->RunUntil([&] { return Item::Get(ITEM::RADAR) == radars + 1; }, 600)) << "the video's radar";
}

}  // namespace
