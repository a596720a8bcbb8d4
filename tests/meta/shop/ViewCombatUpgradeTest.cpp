/*
 * Opens the combat upgrade view inside a running level, and checks how it writes a reload time and
 * when a request to open it takes effect. The static ON and OFF calls are followed by frames
 * before the result is read.
 */
#include "meta/shop/ViewCombatUpgrade.h"

#include "framework/app/GameBehaviour.h"
#include "meta/rewards/WeeklyReward.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

class ViewCombatUpgradeTest : public InLevelTest {};

TEST_F(ViewCombatUpgradeTest, ReloadTimesAreShownInTenthsWithHalvesToTheEvenTenth) {
    struct Row {
        float seconds;
        const char* text;
    };
    // 1.25 and 1.75 are exact in binary, so they are true ties: 12.5 tenths goes down to 12, 17.5
    // goes up to 18. A result without tenths loses its decimal part, so 1.04 reads "1s".
    const Row rows[] = {{1.25f, "1.2s"}, {1.75f, "1.8s"}, {1.5f, "1.5s"}, {2.0f, "2s"}, {3.4f, "3.4s"}, {0.5f, "0.5s"},
                        {1.04f, "1s"}, {1.06f, "1.1s"}};
    for (const Row& row : rows) EXPECT_EQ(ViewCombatUpgrade::ReloadText(row.seconds), row.text) << row.seconds;
}

TEST_F(ViewCombatUpgradeTest, OpensFromStageTwoOnceAndNotOverATimedRewardView) {
    struct Row {
        int stage;
        bool calendarOpen;
        bool opens;
    };
    const Row rows[] = {{1, false, false}, {2, false, true}, {5, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        // Stages count from 1 and the index from 0, so stage 2 is index 1.
        GameBehaviour::stageIndex = row.stage - 1;
        if (row.calendarOpen) {
            WeeklyReward::ON();
            game->RunFrames(1);
            ASSERT_TRUE(WeeklyReward::Is());
        }
        ViewCombatUpgrade::ON();
        game->RunFrames(1);
        EXPECT_EQ(ViewCombatUpgrade::Is(), row.opens);
        if (row.opens) {
            ViewCombatUpgrade* first = ViewCombatUpgrade::Get();
            ViewCombatUpgrade::ON();
            game->RunFrames(1);
            EXPECT_EQ(ViewCombatUpgrade::Get(), first) << "a second one is not made while it is open";
        }
        ViewCombatUpgrade::OFF();
        WeeklyReward::OFF();
        game->RunFrames(2);
        EXPECT_FALSE(ViewCombatUpgrade::Is());
    }
}

}  // namespace
