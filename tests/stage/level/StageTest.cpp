/*
 * Checks the level tables that Stage::Initialize fills and the StageBase lookups that read them.
 * The tables are static, so the fixture fills them before each test, and one test clears them to
 * build its own. ABTest::LevelSet picks the set that the lookups use, and ABTest::Wild the group
 * size. Adding a ChallengeStage component turns the thumbnail path and the group sums over to
 * challenges.
 */
#include "stage/level/Stage.h"

#include "framework/services/ABTest.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/stage/level/TestStages.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class StageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Stage::Initialize();
    }
    static int Total(const std::map<int, int>& targets) {
        return std::accumulate(targets.begin(), targets.end(), 0, [](int sum, const auto& row) { return sum + row.second; });
    }
};

TEST_F(StageTest, TheFourSetsHoldTheirRowsAndTargets) {
    struct Row {
        int set;
        int row;
        const char* name;
        int targets;
    };
    // Rows count from one, as in the scene names. The names are in vectors, so row 1 is read at
    // index 0, while the target maps use the row itself as key. Minigames have 0 targets.
    const Row rows[] = {
        {0, 1, "Stage01_Tutorial", 1},   {0, 2, "Stage02_Desert", 1},      {0, 3, "Stage03_Desert", 5},
        {0, 4, "Stage04_Desert", 3},     {0, 5, "Mini_Shrink01", 0},       {0, 9, "Stage09_Desert", 3},
        {0, 10, "Mini_TargetBoard01", 0}, {0, 11, "Stage11_City", 4},      {0, 30, "Mini_DanceBalloon01", 0},
        {0, 35, "Mini_Shrink01", 0},     {0, 36, "Stage36_Night", 5},      {0, 81, "Stage81_Milirary", 5},
        {0, 99, "Stage99_Airport", 5},   {0, 100, "Mini_TargetBoard01", 0},
        {1, 2, "Set1_Stage02_Desert", 1}, {1, 8, "Set1_Stage08_Desert", 4}, {1, 14, "Set1_Stage14_City", 5},
        {1, 84, "Set1_Stage84_Milirary", 5}, {1, 100, "Mini_TargetBoard01", 0},
        {2, 1, "Set2_Stage01_Tutorial", 2}, {2, 9, "Set2_Stage09_Desert", 10}, {2, 20, "Mini_ConveyorBelt01", 0},
        {2, 29, "Set2_Stage29_Land", 10}, {2, 30, "Mini_DanceBalloon01", 0},
        {3, 1, "Set3_Stage01_Tutorial", 4}, {3, 8, "Set3_Stage08_Desert", 13}, {3, 29, "Set3_Stage29_Land", 17},
        {3, 30, "Mini_DanceBalloon01", 0},
    };
    const std::vector<std::string>* sets[] = {&StageBase::StageSet0, &StageBase::StageSet1, &StageBase::StageSet2,
                                              &StageBase::StageSet3};
    const std::map<int, int>* targets[] = {&StageBase::StageTargets0, &StageBase::StageTargets1,
                                           &StageBase::StageTargets2, &StageBase::StageTargets3};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.set) + "/" + std::to_string(row.row));
        // at() throws when the row is missing, so a table that is too short fails the test instead
        // of reading past its end.
        EXPECT_EQ(sets[row.set]->at(static_cast<size_t>(row.row - 1)), row.name);
        EXPECT_EQ(targets[row.set]->at(row.row), row.targets);
    }
    // The sums cover the rows not listed above: a wrong count in any single row changes the total.
    EXPECT_EQ(Total(StageBase::StageTargets0), 377);
    EXPECT_EQ(Total(StageBase::StageTargets1), 380);

    Stage::Initialize();   // a second call changes nothing
    EXPECT_EQ(StageBase::StageSet0.size(), 100u);
    EXPECT_EQ(StageBase::StageSet1.size(), 100u);
    EXPECT_EQ(StageBase::StageSet2.size(), 30u);
    EXPECT_EQ(StageBase::StageSet3.size(), 30u);
    EXPECT_EQ(StageBase::StageTargets3.size(), 30u);
    ASSERT_EQ(StageBase::ChallengeTargets.size(), 40u);
    EXPECT_EQ(StageBase::ChallengeTargets.at(4), 1);
    EXPECT_EQ(StageBase::ChallengeTargets.at(5), 0);
    EXPECT_EQ(StageBase::ChallengeTargets.at(9), 2);
    EXPECT_EQ(StageBase::ChallengeTargets.at(39), 3);
    EXPECT_EQ(StageBase::ChallengeTargets.at(40), 0);
}

// Values outside 0 to 3, here -1, 4 and 7, fall back to set 0.
TEST_F(StageTest, TheLevelSetSwitchSelectsTheSetOfEveryLookup) {
    struct Row {
        int levelSet;
        int count;
        const char* second;
        const char* thumbnails;
    };
    const Row rows[] = {
        {-1, 100, "Stage02_Desert", "StageImage/Set0"},     {0, 100, "Stage02_Desert", "StageImage/Set0"},
        {1, 100, "Set1_Stage02_Desert", "StageImage/Set1"}, {2, 30, "Set2_Stage02_Desert", "StageImage/Set2"},
        {3, 30, "Set3_Stage02_Desert", "StageImage/Set3"},  {4, 100, "Stage02_Desert", "StageImage/Set0"},
        {7, 100, "Stage02_Desert", "StageImage/Set0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.levelSet);
        ABTest::LevelSet = row.levelSet;
        EXPECT_EQ(StageBase::GetStageCount(), row.count);
        // Lookups take a zero-based index, so 1 is the set's second row. GetStageIndex goes the
        // other way and gives 1 back.
        EXPECT_EQ(StageBase::GetStageSceneName(1), row.second);
        EXPECT_EQ(StageBase::GetStageIndex(row.second), 1);
        EXPECT_EQ(StageInterface::GetThumnailPath(), row.thumbnails);
    }
    ABTest::LevelSet = 2;
    // Set 2 has 30 rows, so index 40 becomes 10, which is row 11. In the same way -1 becomes 29,
    // the last row.
    EXPECT_EQ(StageBase::GetStageSceneName(30 + 10), "Set2_Stage11_City") << "wraps at the end of the set";
    EXPECT_EQ(StageBase::GetStageSceneName(-1), "Mini_DanceBalloon01") << "a negative index wraps from the end";
    EXPECT_EQ(StageBase::GetStageIndex("Stage02_Desert"), -1) << "a name of another set";
    // The level set is still 2 here, so the challenge path shows that a challenge stage takes
    // precedence over it.
    GameObject::Create("Stage").AddComponent<ChallengeStage>();
    EXPECT_EQ(StageInterface::GetThumnailPath(), "Challenge_Stage");
}

TEST_F(StageTest, GroupsSumTheTargetsOfTheirLevels) {
    // Set 2, groups of 5: rows 6 to 10 hold 3, 5, 7, 10 and a minigame.
    ABTest::LevelSet = 2;
    // GetKills adds up the levels of the group that come before the index, GetTotal the whole
    // group. With groups of 5, index 7 falls in rows 6 to 10: the kills take rows 6 and 7, giving
    // 8, and the total is 25. Index 0 has nothing before it.
    EXPECT_EQ(StageBase::GetKills(0), 0);
    EXPECT_EQ(StageBase::GetKills(7), 3 + 5) << "the group's levels before the eighth";
    EXPECT_EQ(StageBase::GetTotal(8), 3 + 5 + 7 + 10);
    EXPECT_EQ(StageBase::GetTotal(1), 2 + 3 + 5 + 4);
    ABTest::Wild = true;   // groups of 10
    EXPECT_EQ(StageInterface::GetGroupCount(), 10);
    // Groups of 10 join the two groups of five: 14 from rows 1 to 5 and 25 from rows 6 to 10, so
    // 39.
    EXPECT_EQ(StageBase::GetTotal(8), 14 + 25);
    // Back to groups of 5 before the challenge sums, where index 7 covers challenges 6 to 10. The
    // tenth adds nothing to the 8.
    ABTest::Wild = false;
    GameObject::Create("Stage").AddComponent<ChallengeStage>();
    EXPECT_EQ(StageBase::GetTotal(7), 2 * 4) << "challenges 6 to 9 have 2 each";
    EXPECT_EQ(StageBase::GetKills(2), 2) << "challenges 1 and 2";
}

TEST_F(StageTest, AnEmptyNameAddsNeitherNameNorCount) {
    StageBase::Clear();
    // The empty name must not use up a row either: "First" then gets key 1, not 2, and the 3
    // targets are dropped.
    StageBase::Set0("", 3);
    StageBase::Set0("First", 2);
    ASSERT_EQ(StageBase::StageSet0.size(), 1u);
    EXPECT_EQ(StageBase::StageTargets0.size(), 1u);
    EXPECT_EQ(StageBase::StageTargets0.at(1), 2);
    StageBase::StageRegister(nullptr, 4);
    // Empties the set again, since the fallback below applies only when there are no names to wrap
    // around.
    StageBase::Clear();
    EXPECT_EQ(StageBase::GetStageSceneName(3), "3") << "the index itself while the set is empty";
}

}  // namespace
