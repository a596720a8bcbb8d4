/*
 * Drives the level flow on the real content and checks where it ends up. A test sets the static
 * indexes and switches, asks Game() for a change, steps until the change settles, and compares the
 * loaded scene with the indexes in memory and in PlayerPrefs. The order matters, since the flow
 * advances from the level that is loaded when it is asked, and a request made during a running
 * change is refused.
 */
#include "framework/app/GameBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/UserInterface.h"
#include "framework/services/ABTest.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/StageBehaviour.h"

#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

// The game started on its real content, its first stage loaded.
class LevelFlowTest : public StageLoadedTest {
protected:
    void SetUp() override {
        StageLoadedTest::SetUp();
        ASSERT_EQ(GameBehaviour::currentStage.name(), "Stage01_Tutorial");
        // Drops the lines of the boot, so that Count sees only the loads a test causes.
        game->traces.clear();
    }
    // Moves the run to a stage index and loads that stage, as a stored run would.
    void LoadStage(int index) {
        // The index counts from 0, so index 3 loads stage 4.
        GameBehaviour::stageIndex = index;
        Game().StageLoad();
        ASSERT_TRUE(RunUntilSettled(*game));
    }
    [[nodiscard]] int Count(const std::string& line) const {
        return static_cast<int>(std::count(game->traces.begin(), game->traces.end(), line));
    }
};

TEST_F(LevelFlowTest, NextStageStoresTheNewIndexAndLoadsTheNextStageByName) {
    // Keeps a handle to the old scene, since currentStage will refer to the next one.
    const Scene first = GameBehaviour::currentStage;
    Game().NextStage();
    EXPECT_FALSE(UserInterface::Is()) << "closed until the next level opens it";
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
    // The default of -1 tells a missing key from a stored index.
    EXPECT_EQ(PlayerPrefs::GetInt("StageIndex", -1), 1);
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage02_Desert");
    EXPECT_EQ(SceneManager::GetActiveScene(), GameBehaviour::currentStage);
    EXPECT_FALSE(first.isLoaded()) << "the finished level is unloaded";
    EXPECT_THAT(game->traces, Contains("trace: level-load Stage02_Desert"));
}

TEST_F(LevelFlowTest, PendingTournamentsAndHardLevelsAreArmedAfterTheirStages) {
    struct Row {
        const char* name;
        int stageIndex;          // of the finished stage
        bool tournament, hardLevel, combat;
        int buildIndex;          // of the next scene; -1: the next stage
        // -1 means none is armed. The row's 7 for a hard level is only a mark that one is: the
        // index stays the stored 17, and just the scene wraps, 26 + 17 % 10 = 33.
        int tournamentIndex, hardLevelIndex;
    };
    const Row rows[] = {
        {"stage 20 arms a tournament", 19, true, true, false, 16 + 3, 3, -1},
        {"stage 20 with tournaments off", 19, false, true, false, -1, -1, -1},
        {"stage 15 arms a hard level", 14, true, true, false, 26 + 7, -1, 7},
        {"stage 25 arms it again", 24, true, true, false, 26 + 7, -1, 7},
        {"no hard level while combat is on", 14, true, true, true, -1, -1, -1},
        {"stage 16 arms nothing", 15, true, true, false, -1, -1, -1},
    };
    PlayerPrefs::SetInt("Tournament.Index", 3);
    PlayerPrefs::SetInt("HardLevel.Index", 17);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both indexes are static, so a level armed by the row before would otherwise pass for one
        // armed by this row.
        GameBehaviour::tournamentIndex = GameBehaviour::hardLevelIndex = -1;
        ABTest::Tournament = row.tournament;
        ABTest::HardLevel = row.hardLevel;
        ABTest::Combat = row.combat;
        // NextStage judges the stage just finished, so that stage has to be loaded first: index 19
        // is stage 20.
        LoadStage(row.stageIndex);
        Game().NextStage();
        ASSERT_TRUE(RunUntilSettled(*game));
        EXPECT_EQ(GameBehaviour::tournamentIndex, row.tournamentIndex);
        EXPECT_EQ(GameBehaviour::hardLevelIndex, row.hardLevelIndex == -1 ? -1 : 17);
        EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Save", -1), row.tournamentIndex);
        EXPECT_EQ(PlayerPrefs::GetInt("HardLevel.Save", -1), row.hardLevelIndex == -1 ? -1 : 17);
        if (row.buildIndex >= 0) {
            EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), row.buildIndex);
        } else {
            // With nothing armed the flow goes to the stage of the advanced index, whose name is
            // asked for after the change.
            EXPECT_EQ(GameBehaviour::currentStage.name(), Game().GetStageSceneName());
        }
        // A saved level left here would make the next row's check for -1 fail.
        PlayerPrefs::DeleteKey("Tournament.Save");
        PlayerPrefs::DeleteKey("HardLevel.Save");
    }
}

TEST_F(LevelFlowTest, TheCampComesFromTheThirdStageOnWhenTravelIsAllowed) {
    ABTest::Camp = false;
    LoadStage(1);
    Game().NextStage(true);   // stage 3 is next: the camp even with the camp switch off
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), 3);

    // Sets the run back from the camp to index 0, so this case does not depend on where the last
    // one ended.
    LoadStage(0);
    Game().NextStage(true);   // stage 2 is next: never the camp
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage02_Desert");

    ABTest::Camp = true;
    // Index 6 is stage 7, well past the third stage, and the camp switch is on, so only the
    // missing travel permission keeps the camp away.
    LoadStage(6);
    Game().NextStage(false);
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage08_Desert") << "without travel, no camp";
}

TEST_F(LevelFlowTest, AChallengeAdvancesOnlyItsOwnIndex) {
    GameBehaviour::challengeIndex = 6;
    Game().ChallengeLoad();
    ASSERT_TRUE(RunUntilSettled(*game));
    ASSERT_EQ(GameBehaviour::currentStage.name(), "Challenge07");
    // Needed before NextStage, which advances the challenge index instead of the stage index
    // because a challenge is loaded.
    ASSERT_TRUE(CGame::IsChellange());
    Game().NextStage();
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::challengeIndex, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("ChallengeIndex", -1), 7);
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("StageIndex")) << "never written by a challenge";
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Challenge08");

    // This also moves the challenge index on, from 7 to 8, but then leaves the challenges for the
    // stage at the untouched stage index 0.
    Game().ChallengeNextStage();
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::challengeIndex, 8);
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage01_Tutorial") << "back to the current normal stage";
}

TEST_F(LevelFlowTest, ARestartReloadsTheSameLevel) {
    LoadStage(3);
    const Scene before = GameBehaviour::currentStage;
    Game().StageRestart();
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage04_Desert");
    // The name is the same before and after, so only the differing scene handles show that the
    // level was really loaded anew.
    EXPECT_NE(GameBehaviour::currentStage, before);
    EXPECT_FALSE(before.isLoaded());
    EXPECT_EQ(GameBehaviour::stageIndex, 3);
    EXPECT_EQ(Count("trace: level-load Stage04_Desert"), 2) << "the load and the reload";
}

TEST_F(LevelFlowTest, ANextStageAskedForDuringAChangeIsDroppedWhole) {
    Game().NextStage();
    // No frame runs between the two calls, so the second meets the change begun by the first. Had
    // it been dropped only in part, the index would be 2 with stage 2 loaded.
    Game().NextStage();
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::stageIndex, 1) << "one level further, none skipped";
    EXPECT_EQ(game->log.Count("while a scene change runs"), 1);
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage02_Desert");
}

TEST_F(LevelFlowTest, WithoutALoadedLevelNextStageAdvancesNothingButChangesScene) {
    SceneManager::UnloadSceneAsync(GameBehaviour::currentStage);
    // Unloading is asynchronous; the assertion after these frames makes sure that no level is left
    // when NextStage is asked.
    game->RunFrames(2);
    ASSERT_FALSE(GameBehaviour::currentStage.isLoaded());
    Game().NextStage();
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage01_Tutorial");
}

TEST_F(LevelFlowTest, TheQueuedNextStageTakesItsCampSwitchFromABoxedBool) {
    LoadStage(1);
    // Stage 3 is next, where a true switch leads to the camp, so arriving at the stage itself
    // shows that the boxed 1 was not read as true.
    Game().funcNextStage(Var::Box(1), {});   // not a bool: no camp
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.name(), "Stage03_Desert");
    Game().funcNextStage(Var::Box(true), {});
    ASSERT_TRUE(RunUntilSettled(*game));
    EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), 3);
}

}  // namespace
