/*
 * Starts an app at chosen clock times and checks the count of days, the time offline and the
 * stored flags. Restarts keep the stored preferences, so each start is measured against the last
 * visit stored before it, and losing focus stores a newer one.
 */
#include "studio/services/AccessManager.h"

#include "platform/core/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

// Gives a local time in March 2026: tm_year counts from 1900 and tm_mon from 0. The -1 lets mktime
// work out whether summer time applies.
std::time_t At(int day, int hour) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class AccessManagerTest : public StudioLibTest {
protected:
    void TearDown() override {
        StudioLibTest::TearDown();
        // The clock is shared, so a set time would carry over into the next test.
        Clock::Unset();
    }
    // Starts the app at that moment (a new run on the same stored preferences).
    void StartAt(std::time_t moment) {
        game->Restart();
        Clock::Set(moment);   // a new run reads the system clock again
        Load("Visits");
        game->RunFrames(1);
    }
    void LoseFocusAt(std::time_t moment) {
        Clock::Set(moment);
        game->engine().SetFocused(false);
        // Focus comes back at once, so that the next call is again a change from focused to
        // unfocused.
        game->engine().SetFocused(true);
    }
};

TEST_F(AccessManagerTest, DaysAreCountedAtTheFirstStartAfterMidnight) {
    struct Step {
        const char* name;
        int lostDay, lostHour;   // 0: focus not lost before this start
        int startDay, startHour;
        int wantDays;
        double wantOfflineHours;
    };
    // Hours run from the loss of focus to the start: from 22:00 on day 11 to 0:00 on day 13 is 26.
    // That gap still adds one day only, because starts on a new day are counted, not the days that
    // passed.
    const Step steps[] = {
        {"FirstStart", 0, 0, 10, 9, 0, 0.0},
        {"NextMorning", 10, 23, 11, 8, 1, 9.0},
        {"SameDayLater", 11, 8, 11, 20, 1, 12.0},
        {"AgainThatDay", 11, 21, 11, 22, 1, 1.0},
        {"TwoDaysOn", 11, 22, 13, 0, 2, 26.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.lostDay) LoseFocusAt(At(step.lostDay, step.lostHour));
        // Set before each start, so a start that counts a new day can be seen clearing it.
        PlayerPrefs::SetInt("TodayRateApp", 1);
        StartAt(At(step.startDay, step.startHour));
        EXPECT_EQ(AccessManager::AccessDayNum(), step.wantDays);
        EXPECT_NEAR(AccessManager::OfflineTime / 3600.0, step.wantOfflineHours, 1e-3);
        const bool counted = step.wantDays > 0 && step.lostDay != step.startDay && step.lostDay != 0;
        EXPECT_EQ(AccessManager::TodayRateApp(), !counted);
    }
}

TEST_F(AccessManagerTest, AnUnreadableLastVisitCountsAsNowAndIsWrittenAnew) {
    // Day first and with slashes, unlike the year-first form that is written back below.
    PlayerPrefs::SetString("LastAccess", "27/03/2026 23:00");
    StartAt(At(12, 10));
    EXPECT_EQ(AccessManager::AccessDayNum(), 0);
    EXPECT_NEAR(AccessManager::OfflineTime, 0.0, 1.0);
    EXPECT_TRUE(game->log.Contains("LastAccess"));
    EXPECT_EQ(PlayerPrefs::GetString("LastAccess"), "2026-03-12 10:00:00");
}

TEST_F(AccessManagerTest, StoredFlagsAndTheLaterServiceSwitchingItselfOff) {
    StartAt(At(10, 9));
    EXPECT_FALSE(Find("Later").activeSelf());
    EXPECT_EQ(AccessManager::AccessDayInRowNum(), 1);
    EXPECT_TRUE(AccessManager::FirstAccess());
    PlayerPrefs::SetInt("RateApp", 7);
    EXPECT_TRUE(AccessManager::RateApp()) << "anything but 0 is true";
    // With an argument the call stores 1 or 0; without one, as above, it reads.
    AccessManager::Social(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Social"), 1);
    AccessManager::Social(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Social"), 0);
}

}  // namespace
