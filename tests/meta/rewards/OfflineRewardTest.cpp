/*
 * Covers the gold offered for time spent away. A start-up object compares the stored "OfflineTime"
 * with the clock and either opens the offer, does nothing, or stamps a first run. The player then
 * takes the gold as it is or doubled by a video, after which the view closes and the weekly
 * calendar may follow. The fixture fixes the clock, so an amount depends on nothing but the stamp
 * a test writes.
 */
#include "meta/rewards/OfflineReward.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/DateStamp.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "meta/economy/Gold.h"
#include "meta/rewards/WeeklyReward.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kNow = 1798365600;   // a fixed moment; every time rule reads the clock

class OfflineRewardTest : public InLevelTest {
protected:
    // The boot may have opened either view by itself. Both are closed and given frames to go, so
    // that a view found later was opened by the test.
    void SetUp() override {
        InLevelTest::SetUp();
        Clock::Set(kNow);
        OfflineReward::OFF();
        WeeklyReward::OFF();
        ABTest::CombatUpgrade = false;
        GameBehaviour::stageIndex = 0;
        game->RunFrames(2);
    }
    // Runs the start-up decision with "OfflineTime" as given (nullptr: absent).
    void StartUp(const char* stored) {
        if (stored) PlayerPrefs::SetString("OfflineTime", stored);
        else PlayerPrefs::DeleteKey("OfflineTime");
        // Creating the object is what runs the decision; it removes itself afterwards, so each
        // call needs a new one.
        LibraryBase::Create("RewardInitialize");
        game->RunFrames(2);
    }
    // Needs an open view, as This is dereferenced unchecked. No frame runs here, so the caller can
    // follow the payment from its first coin.
    void Press(const char* name) {
        GameObject* button = Child(OfflineReward::This->gameObject(), name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Button>()->Press();
    }
};

TEST_F(OfflineRewardTest, TheGoldIsOneCoinPerTwentySecondsAwayUpToFiveHundred) {
    struct Row {
        double seconds;
        int gold;
    };
    // Fractions are cut off: 199 / 20 = 9.95 gives 9, and 9999 / 20 = 499.95 gives 499. The cap
    // works upwards alone, so time away can come out negative and the caller has to treat -25 as
    // no offer.
    const Row rows[] = {{-500, -25}, {0, 0}, {199, 9}, {199.99, 9}, {200, 10}, {9999, 499}, {10000, 500}, {1e7, 500}};
    for (const Row& row : rows) EXPECT_EQ(OfflineReward::GoldPerSecond(row.seconds), row.gold) << row.seconds << " s";
}

// Ten coins is the threshold: 200 s gives 10 and opens the view, 199 s gives 9 and does not. A day
// would be 86400 / 20 = 4320 and is capped at 500. A stamp an hour ahead gives -180, which offers
// nothing yet does not count as a first run.
TEST_F(OfflineRewardTest, TheStartOffersTheGoldFromTenCoinsOnAndStampsAFirstRun) {
    struct Row {
        const char* name;
        const char* stored;   // "OfflineTime"; nullptr: absent
        int offered;          // 0: no view
        bool stampedAsFirst;  // "OfflineTime" and "Weekly.Reward" stamped with now
    };
    const std::string now = DateStamp::Write(kNow);
    // Named strings, because the rows keep bare pointers into them and would dangle with
    // temporaries.
    const std::string at199 = DateStamp::Write(kNow - 199), at200 = DateStamp::Write(kNow - 200);
    const std::string atDay = DateStamp::Write(kNow - 86400), ahead = DateStamp::Write(kNow + 3600);
    const Row rows[] = {
        {"first run", nullptr, 0, true},
        {"empty", "", 0, true},
        {"unreadable", "yesterday-ish", 0, true},
        {"199 s away", at199.c_str(), 0, false},
        {"200 s away", at200.c_str(), 10, false},
        {"a day away", atDay.c_str(), 500, false},
        {"the clock set back", ahead.c_str(), 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that finding the key afterwards proves this start wrote it.
        PlayerPrefs::DeleteKey("Weekly.Reward");
        StartUp(row.stored);
        EXPECT_EQ(OfflineReward::Is(), row.offered > 0);
        EXPECT_TRUE(GameObject::FindObjectsOfType<RewardInitialize>(true).empty()) << "the start-up object goes";
        if (row.offered > 0) {
            EXPECT_EQ(OfflineReward::This->nValue, row.offered);
            EXPECT_EQ(OfflineReward::This->m_value->text, std::to_string(row.offered));
            EXPECT_EQ(PlayerPrefs::GetString("OfflineTime"), now) << "the opened view stamps the time";
        }
        EXPECT_EQ(PlayerPrefs::HasKey("Weekly.Reward"), row.stampedAsFirst);
        if (row.stampedAsFirst) {
            EXPECT_EQ(PlayerPrefs::GetString("OfflineTime"), now);
        }
        EXPECT_FALSE(WeeklyReward::Is()) << "the calendar waits for stage 3";
        OfflineReward::OFF();
        game->RunFrames(1);
    }
}

// The stamp is 20000 s old, worth 1000 coins but capped at 500, so the video's double comes to
// 1000. The cap therefore applies before the doubling.
TEST_F(OfflineRewardTest, TakingPaysOnceAndTheVideoPaysTwiceThenTheViewClosesAndHandsOver) {
    struct Row {
        const char* name;
        const char* button;
        int paid;
        bool calendarDue;   // stage 3 with no day claimed
        bool upgrade;       // the combat-upgrade switch
    };
    const Row rows[] = {
        {"take, nothing due", "Pick", 500, false, false},
        {"take, the calendar due", "Pick", 500, true, true},
        {"double, the upgrade view next", "Ad", 1000, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The index counts from zero, so 2 is stage 3.
        GameBehaviour::stageIndex = row.calendarDue ? 2 : 0;
        PlayerPrefs::SetInt("Weekly.Reward.Daily", 0);
        ABTest::CombatUpgrade = row.upgrade;
        // The temporary string lives until the call returns, which is as long as its pointer is
        // needed.
        StartUp(DateStamp::Write(kNow - 20000).c_str());
        ASSERT_TRUE(OfflineReward::Is());
        const int start = Gold::Get();
        Press(row.button);
        EXPECT_TRUE(PaidCoinByCoin(*game, start, row.paid));
        // Taken: neither button pays again while the view closes.
        if (OfflineReward::Is()) {
            Press("Pick");
            Press("Ad");
        }
        // Long enough for the view to finish closing and for any second payment to arrive.
        game->RunSeconds(1.5f);
        EXPECT_EQ(Gold::Get(), start + row.paid) << "paid once";
        EXPECT_FALSE(OfflineReward::Is());
        EXPECT_EQ(WeeklyReward::Is(), row.calendarDue);
        WeeklyReward::OFF();
        game->RunFrames(2);
    }
}

// 4000 s away is worth 200 coins. A skipped video pays nothing and must not mark the gold as
// taken, so Pick still pays the plain amount.
TEST_F(OfflineRewardTest, ASkippedVideoLeavesTheGoldOnOffer) {
    PublisherSdk::Settings().videoOutcome = VideoOutcome::Skip;
    StartUp(DateStamp::Write(kNow - 4000).c_str());
    ASSERT_TRUE(OfflineReward::Is());
    const int start = Gold::Get();
    Press("Ad");
    game->RunSeconds(1.0f);
    EXPECT_TRUE(OfflineReward::Is());
    EXPECT_EQ(OfflineReward::This->nValue, 200);
    EXPECT_EQ(Gold::Get(), start);
    Press("Pick");
    EXPECT_TRUE(PaidCoinByCoin(*game, start, 200));
}

}  // namespace
