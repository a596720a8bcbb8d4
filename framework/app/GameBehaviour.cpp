#include "framework/app/GameBehaviour.h"

#include <algorithm>

#include "framework/app/SceneChanger.h"
#include "framework/app/StageBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "stage/level/StageBehaviour.h"

namespace {
const bool reset = RunReset::Register([] {
    GameBehaviour::stageIndex = GameBehaviour::challengeIndex = -1;
    GameBehaviour::tournamentIndex = GameBehaviour::hardLevelIndex = -1;
    GameBehaviour::preBuildIndex = GameBehaviour::preLevelIndex = -1;
    GameBehaviour::currentStage = Scene();
    GameBehaviour::nPreMode = GameBehaviour::nMode = MODE::NOTHING;
});
}  // namespace

namespace {

bool IsChallengeStage() {
    StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->IsChallenge();
}

}  // namespace

void GameBehaviour::Startup() {}

int GameBehaviour::GetEndStageIndex() { return std::max(1, StageBase::GetStageCount()); }

int GameBehaviour::GetEndLevelIndex() { return IsChallengeStage() ? 12 : GetEndStageIndex(); }

int GameBehaviour::GetStageIndex(bool cut) { return cut ? stageIndex % GetEndStageIndex() : stageIndex; }

int GameBehaviour::GetChallengeIndex(bool cut) { return cut ? challengeIndex % GetEndLevelIndex() : challengeIndex; }

int GameBehaviour::GetLevelIndex(bool cut) { return IsChallengeStage() ? GetChallengeIndex(cut) : GetStageIndex(cut); }

int GameBehaviour::GetAnalyLevelNumber(bool cut, int levelNumber) {
    const int level = levelNumber < 0 ? GetCombineLevelNumber(cut) : levelNumber;
    if (level <= 20 || !ABTest::HardLevel) return level;
    const int x = level - 10;
    return level + (x - x / 10) / 10;
}

bool CGame::IsMinigame() {
    StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->IsMinigame();
}

bool CGame::IsChellange() { return IsChallengeStage(); }

bool CGame::IsTournament() { return dynamic_cast<TournamentBehaviour*>(StageBehaviour::Get()) != nullptr; }

bool CGame::IsHardLevel() { return dynamic_cast<HardLevelBehaviour*>(StageBehaviour::Get()) != nullptr; }

bool CGame::IsNormal() { return !IsMinigame() && !IsChellange() && !IsTournament() && !IsHardLevel(); }

bool CGame::IsGenericLevel(bool includeChallenge) {
    return !IsMinigame() && !IsTournament() && (includeChallenge || !IsChellange());
}

bool CGame::AllowHideAndSeek() { return !IsMinigame() && !IsChellange() && !IsTournament(); }

bool CGame::IsCamp() { return LibraryBase::GetScene(SceneLevel::Camp).isLoaded(); }

bool CGame::IsWild() { return ABTest::Wild && IsNormal(); }

bool CGame::IsScavenger() { return ABTest::Scavenger && AllowHideAndSeek(); }

void GameBehaviour::StageLoad() {
    SceneChanger::ON(Callback(this, &GameBehaviour::funcStageLoad_Uncurrentstage), Var::Box(GetStageSceneName()));
}

void GameBehaviour::ChallengeLoad(int index) {
    const int scene = 4 + (index < 0 ? GetChallengeSceneIndex() : index % 12);
    SceneChanger::ON(Callback(this, &GameBehaviour::funcStageLoad_Uncurrentstage),
                     Var::Box(static_cast<SceneLevel>(scene)));
}

std::string GameBehaviour::GetStageSceneName() const { return StageBase::GetStageSceneName(stageIndex); }

int GameBehaviour::GetChallengeSceneIndex(bool cut) const {
    const int index = cut ? challengeIndex % 12 : challengeIndex;
    return index < 0 ? 0 : index;
}

void GameBehaviour::funcStageLoad_Uncurrentstage(Var wParam, Var) {
    const Callback end(this, &GameBehaviour::funcStageLoadEnd);
    bool started = false;
    if (wParam.Is<SceneLevel>()) started = LibraryBase::LoadScene(wParam.As<SceneLevel>(), end);
    else if (wParam.Is<std::string>()) started = LibraryBase::LoadScene(wParam.As<std::string>(), end);
    // A level that cannot be loaded must not leave the capture over the screen for good.
    if (!started) {
        Log::Warning("GameBehaviour: level [%s] cannot be loaded; the scene change ends", wParam.ToString().c_str());
        SceneChanger::OFF();
    }
}

void GameBehaviour::funcStageLoadEnd(Var wParam, Var) {
    if (!wParam.Is<Scene>()) return;
    currentStage = wParam.As<Scene>();
    LibraryBase::ActiveScene(currentStage);
    SceneChanger::OFF();
}

REGISTER_COMPONENT(GameBehaviour, FrameworkBehaviour);
REGISTER_COMPONENT(CGame, GameBehaviour);
