/*
 * Checks the daily missions through their stored state: three slots in PlayerPrefs, each with a
 * kind, a value, a target and a claimed mark. Initialize builds the table of kinds from the
 * tournament switch, so it runs again after the switch changes; Reset then draws three kinds into
 * the slots. An event passed to Complete advances the slot of its kind, and reaching the target
 * sets the alert flag and the HUD badge. Tests either draw with a fixed random seed or write the
 * slots by hand, then read back the prefs, the accessors and the badge.
 */
#include "meta/missions/DailyMission.h"

#include "framework/services/ABTest.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/InterfaceEventListener.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The game in its first level, so that the HUD's badge exists.
class DailyMissionTest : public InLevelTest {
protected:
    // A set drops duplicates, so a size of 3 proves that the slots hold three different kinds.
    static std::set<std::string> Kinds() {
        std::set<std::string> kinds;
        for (int i = 0; i < DailyMission::nMissionCount; ++i) kinds.insert(DailyMission::GetType(i));
        return kinds;
    }
    // Also false when the HUD has no alert object, so a false alone does not prove that the badge
    // exists.
    static bool Badge() {
        const GameObject* alert = InterfaceEventListener::This->m_dailyMissionAlert.Get();
        return alert && alert->activeSelf();
    }
    // Puts a mission of a kind in a slot at a value.
    static void Put(int index, const std::string& kind, int value, int max) {
        PlayerPrefs::SetString(DailyMission::Key(index, "Type"), kind);
        PlayerPrefs::SetInt(DailyMission::Key(index, "Value"), value);
        PlayerPrefs::SetInt(DailyMission::Key(index, "Max"), max);
        // Clears the claimed mark too, so a slot used before counts as a fresh mission.
        PlayerPrefs::SetInt(DailyMission::Key(index, "Done"), 0);
    }
};

TEST_F(DailyMissionTest, TheTableHoldsEveryKindWithItsTextTargetAndRewardAndTheTournamentOnlyWhenSwitchedOn) {
    struct Row {
        const char* kind;
        const char* icon;
        int min;
        int reward;
        const char* caption;   // with a target of 7
    };
    // The captions are checked with a target of 7, which is no kind's Min, so a caption that took
    // its number from the table instead of the slot would fail.
    const Row rows[] = {
        {"LEVEL_CLEAR", "Level_Clear", 10, 100, "Complete 7 level."},
        {"TARGET_HIT", "Enemy_Kill", 30, 100, "Kill 7 enemies."},
        {"CHALLENGE_CLEAR", "Challenge_Clear", 1, 200, "7 Complete challenge level."},
        {"SHOOT", "Gun_Fire", 70, 100, "7 Gun shot."},
        {"ROULETTE", "Rulerret", 2, 200, "7 spin of roulette."},
        {"VIEW_AD", "Reward_AD", 1, 300, "Watch 7 ad."},
        {"TOURNAMENT_HIT", "Tournament_Kill", 10, 200, "Kill 7 enemy in tournament"},
        {"HEADSHOT", "Head_Shot", 30, 200, "7 Head shots"},
    };
    // The switch is set before Initialize, which reads it while filling the table.
    ABTest::Tournament = true;
    DailyMission::Initialize();
    EXPECT_EQ(DailyMission::Items.size(), 8u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const tagDailyMission* kind = DailyMission::GetStaticInfo(row.kind);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(DailyMission::Name(kind->Type), row.kind);
        EXPECT_EQ(kind->Icon, row.icon);
        EXPECT_EQ(kind->Min, row.min);
        // Max is 0 for every kind in the table; the target of a drawn slot comes from Min.
        EXPECT_EQ(kind->Max, 0);
        EXPECT_EQ(kind->Reward, row.reward);
        Put(0, row.kind, 0, 7);
        EXPECT_EQ(DailyMission::GetCaption(0), row.caption);
        EXPECT_EQ(DailyMission::GetIconName(0), row.icon);
        EXPECT_EQ(DailyMission::GetReward(0), row.reward);
    }
    EXPECT_EQ(DailyMission::GetStaticInfo(""), nullptr);
    EXPECT_EQ(DailyMission::GetStaticInfo("NOTHING"), nullptr);

    ABTest::Tournament = false;
    DailyMission::Initialize();
    EXPECT_EQ(DailyMission::Items.size(), 7u);
    EXPECT_EQ(DailyMission::GetStaticInfo("TOURNAMENT_HIT"), nullptr);
    // A tournament slot stored in a run with the switch on reads as nothing now, and
    // still counts its events.
    Put(1, "TOURNAMENT_HIT", 2, 10);
    EXPECT_EQ(DailyMission::GetCaption(1), "");
    EXPECT_EQ(DailyMission::GetIconName(1), "");
    EXPECT_EQ(DailyMission::GetReward(1), 0);
    // The slot still stores a target of 10, but the accessor answers 0 because the kind is no
    // longer in the table.
    EXPECT_EQ(DailyMission::GetMax(1), 0);
    // Counting goes by the stored kind and does not need the table, so 2 becomes 3. The raw key is
    // read to see the stored value itself.
    DailyMission::Complete(DAILY_MISSION::TOURNAMENT_HIT);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyMission::Key(1, "Value")), 3);
}

TEST_F(DailyMissionTest, EachDrawHoldsThreeDifferentKindsAtZeroAndSharesNoneWithThePreviousSet) {
    for (const bool tournament : {false, true}) {
        ABTest::Tournament = tournament;
        DailyMission::Initialize();
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << "tournament " << tournament << ", seed " << seed);
            // A fixed seed makes each draw repeatable, and the trace names the seed that failed.
            Random::InitState(seed);
            DailyMission::Reset();
            const std::set<std::string> first = Kinds();
            ASSERT_EQ(first.size(), 3u);
            for (int i = 0; i < DailyMission::nMissionCount; ++i) {
                const tagDailyMission* kind = DailyMission::GetStaticInfo(DailyMission::GetType(i));
                ASSERT_NE(kind, nullptr);
                // The stored target is the kind's Min, so a drawn LEVEL_CLEAR asks for 10.
                EXPECT_EQ(DailyMission::GetMax(i), kind->Min);
                EXPECT_EQ(DailyMission::GetValue(i), 0);
                EXPECT_FALSE(DailyMission::IsDone(i));
            }
            if (!tournament) {
                EXPECT_EQ(first.count("TOURNAMENT_HIT"), 0u);
            }
            // This draw leaves out the three kinds just held. Without the tournament 7 - 3 = 4
            // kinds remain, still enough for three different ones.
            DailyMission::Reset();
            const std::set<std::string> second = Kinds();
            EXPECT_EQ(second.size(), 3u);
            for (const std::string& kind : second) EXPECT_EQ(first.count(kind), 0u) << kind << " drawn two days running";
        }
    }
    EXPECT_EQ(DailyMission::GetRandomDailyMission(nullptr), DAILY_MISSION::NOTHING);
}

TEST_F(DailyMissionTest, AnEventCountsOnlyItsOwnSlotUpToTheTargetAndRaisesTheBadgeOnceThere) {
    DailyMission::Initialize();
    struct Row {
        DAILY_MISSION event;
        int slot;   // the slot it advances; -1 for none
    };
    // The first three events have a slot and the others do not; those must leave all three values
    // alone.
    const Row rows[] = {
        {DAILY_MISSION::TARGET_HIT, 0}, {DAILY_MISSION::SHOOT, 1}, {DAILY_MISSION::ROULETTE, 2},
        {DAILY_MISSION::HEADSHOT, -1},  {DAILY_MISSION::VIEW_AD, -1}, {DAILY_MISSION::LEVEL_CLEAR, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(DailyMission::Name(row.event));
        // The slots are filled again for each row, since the event of the row before has advanced
        // one of them.
        Put(0, "TARGET_HIT", 3, 30);
        Put(1, "SHOOT", 3, 70);
        Put(2, "ROULETTE", 0, 2);
        DailyMission::Complete(row.event);
        // The comparison adds 1 for the slot that advances and 0 for the others. SHOOT expects 3,
        // 4 and 0; HEADSHOT, with slot -1, expects 3, 3 and 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(DailyMission::GetValue(i), (i == 0 || i == 1 ? 3 : 0) + (i == row.slot));
    }

    // 29 of 30: the next hit completes it and raises the badge; later hits change nothing.
    PlayerPrefs::SetInt("DailyMission.Alert", 0);
    // Puts the badge out first, so that only the hits below can raise it.
    InterfaceEventListener::DailyMissionAlert(false);
    Put(0, "TARGET_HIT", 28, 30);
    DailyMission::Complete(DAILY_MISSION::TARGET_HIT);
    EXPECT_EQ(DailyMission::GetValue(0), 29);
    EXPECT_FALSE(Badge()) << "one short of the target";
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Alert"), 0);
    DailyMission::Complete(DAILY_MISSION::TARGET_HIT);
    EXPECT_EQ(DailyMission::GetValue(0), 30);
    EXPECT_TRUE(Badge());
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Alert"), 1);
    // Badge and flag are cleared by hand while the slot stays at 30, so a hit that raised them
    // again would show.
    InterfaceEventListener::DailyMissionAlert(false);
    PlayerPrefs::SetInt("DailyMission.Alert", 0);
    DailyMission::Complete(DAILY_MISSION::TARGET_HIT);
    EXPECT_EQ(DailyMission::GetValue(0), 30);
    EXPECT_FALSE(Badge()) << "a slot at its target raises the badge once";
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Alert"), 0);
}

TEST_F(DailyMissionTest, ClaimingMarksTheSlotAndANewDrawClearsTheMarksTheFlagsAndTheBadge) {
    DailyMission::Initialize();
    DailyMission::Reset();
    // With an int, Complete claims the slot of that index; with a DAILY_MISSION it counts an
    // event. Passing the wrong type would pick the other meaning without an error.
    DailyMission::Complete(1);
    EXPECT_TRUE(DailyMission::IsDone(1));
    EXPECT_FALSE(DailyMission::IsDone(0));
    // The total mark, the flag and the badge are all set first, so the draw below has something to
    // clear.
    PlayerPrefs::SetInt("DailyMission.Total", 1);
    PlayerPrefs::SetInt("DailyMission.Alert", 1);
    InterfaceEventListener::DailyMissionAlert(true);
    DailyMission::Reset();
    EXPECT_FALSE(DailyMission::IsDone(1));
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Total"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Alert"), 0);
    EXPECT_FALSE(Badge());
    // Slots with no key at all read as nothing.
    PlayerPrefs::DeleteKey(DailyMission::Key(2, "Type"));
    // Only the kind was deleted. The stored target is still there, but without a known kind GetMax
    // answers 0.
    EXPECT_EQ(DailyMission::GetType(2), "");
    EXPECT_EQ(DailyMission::GetMax(2), 0);
    EXPECT_FALSE(DailyMission::IsDailyMission(static_cast<int>(DAILY_MISSION::NOTHING)));
}

}  // namespace
