/*
 * Checks how CGame tells the kind of level from the stage controller in the scene, and how
 * GameBehaviour turns its indexes into level numbers. The tests load no stage: they add a bare
 * controller where one is needed and ask the static functions. The switches and indexes are static
 * too, so a test sets those it depends on before asking.
 */
#include "framework/app/GameBehaviour.h"

#include "framework/services/ABTest.h"
#include "modes/challenge/ChallengeBehaviour.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/minigames/MinigameStageBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/StageBehaviour.h"
#include "tests/stage/level/TestStages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CGameTest : public EngineTest {};

TEST_F(CGameTest, TheLevelKindFollowsTheStageController) {
    struct Row {
        const char* name;
        std::function<void(GameObject&)> make;   // adds the stage controller, if any
        // Some columns serve several checks: normal is also the answer of IsWild with its switch
        // on, and hideAndSeek that of AllowCombat and of IsScavenger with its switch on.
        bool minigame, challenge, tournament, hardLevel, normal, generic, genericWithChallenge, hideAndSeek;
    };
    const Row rows[] = {
        {"no stage", [](GameObject&) {}, false, false, false, false, true, true, true, true},
        {"normal", [](GameObject& o) { o.AddComponent<StageBehaviour>(); }, false, false, false, false, true, true, true, true},
        {"minigame", [](GameObject& o) { o.AddComponent<MinigameStage>(); }, true, false, false, false, false, false, false, false},
        {"challenge", [](GameObject& o) { o.AddComponent<ChallengeStage>(); }, false, true, false, false, false, false, true, false},
        {"tournament", [](GameObject& o) { o.AddComponent<TournamentBehaviour>(); }, false, false, true, false, false, false, false, false},
        {"hard level", [](GameObject& o) { o.AddComponent<HardLevelBehaviour>(); }, false, false, false, true, false, true, true, true},
        {"the game's minigame stage", [](GameObject& o) { o.AddComponent<Minigame::MinigameStageBehaviour>(); }, true, false, false, false, false, false, false, false},
        {"the game's challenge, also a boss level", [](GameObject& o) { o.AddComponent<ChallengeBehaviour>(); }, false, true, false, false, false, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the controller of the row before, which would otherwise still decide the kind.
        game->Restart();
        row.make(GameObject::Create("Stage"));
        EXPECT_EQ(CGame::IsMinigame(), row.minigame);
        EXPECT_EQ(CGame::IsChellange(), row.challenge);
        EXPECT_EQ(CGame::IsTournament(), row.tournament);
        EXPECT_EQ(CGame::IsHardLevel(), row.hardLevel);
        EXPECT_EQ(CGame::IsNormal(), row.normal);
        EXPECT_EQ(CGame::IsGenericLevel(), row.generic);
        EXPECT_EQ(CGame::IsGenericLevel(true), row.genericWithChallenge);
        EXPECT_EQ(CGame::AllowHideAndSeek(), row.hideAndSeek);
        EXPECT_EQ(CGame::AllowCombat(), row.hideAndSeek);
        ABTest::Wild = ABTest::Scavenger = true;
        EXPECT_EQ(CGame::IsWild(), row.normal) << "a hard level is never wild";
        EXPECT_EQ(CGame::IsScavenger(), row.hideAndSeek) << "a hard level can be a scavenger level";
        // With the switches off even a normal stage is neither kind, so the controller alone is
        // not enough.
        ABTest::Wild = ABTest::Scavenger = false;
        EXPECT_FALSE(CGame::IsWild());
        EXPECT_FALSE(CGame::IsScavenger());
    }
}

TEST_F(CGameTest, AChallengeCountsItsLevelsByTwelve) {
    GameBehaviour::stageIndex = 30;
    GameBehaviour::challengeIndex = 14;
    // Without a controller the level counts as normal, so the level index is the stage index and
    // the challenge index plays no part.
    EXPECT_EQ(GameBehaviour::GetLevelIndex(), GameBehaviour::GetStageIndex());
    GameObject::Create("Stage").AddComponent<ChallengeStage>();
    EXPECT_EQ(GameBehaviour::GetEndLevelIndex(), 12);
    // 14 is past one round of twelve: 14 - 12 = 2, which is level number 3 of the round.
    // GetChallengeNumber(false) does not wrap and gives 14 + 1 = 15.
    EXPECT_EQ(GameBehaviour::GetChallengeIndex(), 2);
    EXPECT_EQ(GameBehaviour::GetLevelNumber(), 3);
    EXPECT_EQ(GameBehaviour::GetChallengeNumber(false), 15);
}

TEST_F(CGameTest, TheReportedLevelNumberCountsTheHardLevelsInBetween) {
    // The pairs pin the first steps exactly: 20 gains nothing and 21 gains 1, 31 still gains 1 and
    // 32 gains 2. The later ones fit one more for every eleven levels: 43 gains 3, 54 gains 4 and
    // 100 gains 8.
    const std::pair<int, int> examples[] = {{20, 20}, {21, 22}, {31, 32}, {32, 34}, {43, 46}, {54, 58}, {100, 108}};
    ABTest::HardLevel = true;
    for (const auto& [level, reported] : examples) EXPECT_EQ(GameBehaviour::GetAnalyLevelNumber(true, level), reported) << level;
    ABTest::HardLevel = false;
    EXPECT_EQ(GameBehaviour::GetAnalyLevelNumber(true, 54), 54);
}

}  // namespace
