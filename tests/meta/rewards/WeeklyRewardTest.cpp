/*
 * Drives the weekly reward calendar in a running level and checks when a day may be claimed, what
 * it pays and when the view closes. State lives in two preferences, the count of claimed days and
 * the stamp of the last claim, and the clock is set by hand so that each case has a known date.
 * Open writes the clock and both preferences before it shows the view, because the day on offer
 * follows from them. The first test asks the rule alone without a view; the others press the
 * view's buttons and read gold, preferences and view state back.
 */
#include "meta/rewards/WeeklyReward.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/CAssets.h"
#include "framework/data/DateStamp.h"
#include "meta/economy/Gold.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds a local time from calendar numbers. tm counts years from 1900 and months from 0, so March
// 2027 goes in as 127 and 2; a tm_isdst of -1 leaves daylight saving for mktime to work out.
std::time_t At(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class WeeklyRewardTest : public InLevelTest {
protected:
    void SetUp() override {
        InLevelTest::SetUp();
        // Starts from a closed calendar; the frame below lets the close take effect before a test
        // opens its own.
        WeeklyReward::OFF();
        GameBehaviour::stageIndex = 2;   // stage 3
        game->RunFrames(1);
    }
    // Opens the calendar with `days` claimed, the last claim the day before.
    WeeklyReward* Open(int days) {
        // Midday keeps the stamp of one day earlier well clear of midnight, so that today counts
        // as a new day. A count of 0 gets a stamp as well.
        const std::time_t now = At(2027, 3, 10, 12, 0);
        Clock::Set(now);
        PlayerPrefs::SetInt("Weekly.Reward.Daily", days);
        PlayerPrefs::SetString("Weekly.Reward", DateStamp::Write(now - 86400));
        WeeklyReward::ON();
        game->RunFrames(2);
        return WeeklyReward::This.Get();
    }
    // The view must have a child of that name carrying a Button, as neither lookup is checked.
    static void Press(WeeklyReward& view, const char* name) { Child(view.gameObject(), name)->GetComponent<Button>()->Press(); }
};

TEST_F(WeeklyRewardTest, ADayIsOfferedFromStageThreeOnceADayOfTheYearForSevenDays) {
    struct Row {
        const char* name;
        int stage;
        int days;
        const char* stored;   // "Weekly.Reward"; nullptr: absent
        std::time_t now;
        bool allowed;
    };
    const std::time_t morning = At(2027, 1, 6, 0, 1);
    // With no day claimed the stamp is ignored, so the second row is allowed although it is
    // stamped today. Later rows compare the day of the year: 23:59 on 5 January and 00:01 on 6
    // January are different days though two minutes apart, while 6 January 2026 and 6 January 2027
    // have the same day number.
    const Row rows[] = {
        {"stage 2, fresh", 2, 0, nullptr, morning, false},
        {"stage 3, fresh, stamped today", 3, 0, "2027-01-06 00:00:30", morning, true},
        {"day 3 claimed at 23:59, now 00:01", 3, 3, "2027-01-05 23:59:00", morning, true},
        {"claimed earlier today", 3, 3, "2027-01-06 00:00:10", morning, false},
        {"the same date a year before", 3, 3, "2026-01-06 09:00:00", morning, false},
        {"six claimed, a new day", 3, 6, "2027-01-05 10:00:00", morning, true},
        {"all seven claimed", 3, 7, "2027-01-01 10:00:00", morning, false},
        {"no date stored: stamped, nothing today", 3, 2, nullptr, morning, false},
        {"a date that cannot be read: the same", 3, 2, "someday", morning, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Clock::Set(row.now);
        GameBehaviour::stageIndex = row.stage - 1;
        PlayerPrefs::SetInt("Weekly.Reward.Daily", row.days);
        if (row.stored) PlayerPrefs::SetString("Weekly.Reward", row.stored);
        else PlayerPrefs::DeleteKey("Weekly.Reward");
        // This call also writes: with days claimed and no readable stamp it stores the present
        // time, so it has to run before the checks below.
        EXPECT_EQ(WeeklyReward::IsAllowReward(), row.allowed);
        if (row.days > 0 && (!row.stored || !DateStamp::Read(row.stored))) {
            EXPECT_EQ(PlayerPrefs::GetString("Weekly.Reward"), DateStamp::Write(row.now)) << "stamped afresh";
            EXPECT_FALSE(WeeklyReward::IsAllowReward()) << "the fresh stamp is today";
        }
    }
}

TEST_F(WeeklyRewardTest, TodaysDayIsMarkedAndClaimedOnceForItsGoldOrTwiceThatForTheVideo) {
    struct Row {
        const char* name;
        int days;
        const char* button;
        int paid;   // day (days + 1)'s gold, doubled for the video
    };
    // Day 6 is worth 700, so the video pays 1400; five days claimed makes day 6 the one on offer.
    const Row rows[] = {{"day 1", 0, "Claim", 100}, {"day 3", 2, "Claim", 300}, {"day 6 doubled", 5, "Ad", 1400}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WeeklyReward* view = Open(row.days);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->Dailies.size(), 7u);
        ASSERT_TRUE(view->m_daily);
        EXPECT_EQ(view->m_daily->nDaily, row.days + 1);
        for (const Ref<WeeklyRewardDaily>& day : view->Dailies) {
            // With two days claimed, days 1 and 2 read as claimed, while the active mark is on for
            // days 1 to 3, today's included.
            EXPECT_EQ(day->Is(), day->nDaily <= row.days) << "day " << day->nDaily;
            EXPECT_EQ(day->m_active->activeSelf(), day->nDaily <= row.days + 1) << "day " << day->nDaily;
        }
        EXPECT_TRUE(Child(view->gameObject(), "Ad")->activeSelf());
        // Read afresh for each row because gold from earlier rows stays in the purse.
        const int start = Gold::Get();
        Press(*view, row.button);
        EXPECT_TRUE(PaidCoinByCoin(*game, start, row.paid));
        EXPECT_EQ(PlayerPrefs::GetInt("Weekly.Reward.Daily"), row.days + 1);
        EXPECT_TRUE(view->m_daily->Is());
        EXPECT_EQ(PlayerPrefs::GetString("Weekly.Reward"), DateStamp::Write(Clock::Now()));
        EXPECT_FALSE(WeeklyReward::IsAllowReward()) << "claimed today";
        // A second claim before the close pays nothing and closes at once.
        Press(*view, "Claim");
        game->RunFrames(2);
        EXPECT_FALSE(WeeklyReward::Is());
        // Gives any late coins time to land before gold is compared again.
        game->RunSeconds(2.5f);
        EXPECT_EQ(Gold::Get(), start + row.paid);
        EXPECT_EQ(PlayerPrefs::GetInt("Weekly.Reward.Daily"), row.days + 1);
    }
}

TEST_F(WeeklyRewardTest, TheSeventhDayHasNoVideoAndGivesTheRifle) {
    // Removes the rifle from the owned assets, so that the 1 read after the press comes from the
    // claim.
    PlayerPrefs::DeleteKey("Assets.Purchase.Sniper_Rifle_6");
    WeeklyReward* view = Open(6);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_daily->nDaily, 7);
    EXPECT_FALSE(Child(view->gameObject(), "Ad")->activeSelf());
    EXPECT_FLOAT_EQ(view->m_buttonClaim->anchoredPosition().x, 0.0f);
    const int start = Gold::Get();
    Press(*view, "Claim");
    EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase.Sniper_Rifle_6"), 1);
    CAssets* assets = ApplicationBehaviour::This->Assets.Get();
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(assets->GetCurrentRifle(), nullptr);
    // The claim equips the rifle as well as marking it owned.
    EXPECT_EQ(assets->GetCurrentRifle()->id, "Sniper_Rifle_6");
    EXPECT_EQ(PlayerPrefs::GetInt("Weekly.Reward.Daily"), 7);
    game->RunSeconds(2.5f);
    EXPECT_FALSE(WeeklyReward::Is());
    EXPECT_EQ(Gold::Get(), start) << "the rifle, no gold";
    // A day later the date no longer blocks a claim, so the refusal comes from the count of seven.
    Clock::Set(Clock::Now() + 86400);
    EXPECT_FALSE(WeeklyReward::IsAllowReward()) << "finished for good";
}

TEST_F(WeeklyRewardTest, AViewOpenedWithNoDayDueClosesAtTheFirstClaim) {
    Clock::Set(At(2027, 3, 10, 12, 0));
    PlayerPrefs::SetInt("Weekly.Reward.Daily", 7);
    // Two calls before a frame has run still have to leave a single view, which the object count
    // below checks.
    WeeklyReward::ON();
    WeeklyReward::ON();
    game->RunFrames(2);
    ASSERT_EQ(GameObject::FindObjectsOfType<WeeklyReward>().size(), 1u);
    WeeklyReward* view = WeeklyReward::This.Get();
    // Seven claimed days leave no eighth to point at, so the view holds no day at all.
    EXPECT_FALSE(view->m_daily);
    const int start = Gold::Get();
    Press(*view, "Claim");
    game->RunFrames(2);
    EXPECT_FALSE(WeeklyReward::Is());
    EXPECT_EQ(Gold::Get(), start);
    EXPECT_EQ(PlayerPrefs::GetInt("Weekly.Reward.Daily"), 7);
}

}  // namespace
