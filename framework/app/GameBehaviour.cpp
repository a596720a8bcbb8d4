#include "framework/app/GameBehaviour.h"

#include "framework/app/SceneChanger.h"
#include "framework/app/StageBase.h"
#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] {
    GameBehaviour::stageIndex = GameBehaviour::challengeIndex = -1;
    GameBehaviour::tournamentIndex = GameBehaviour::hardLevelIndex = -1;
    GameBehaviour::preBuildIndex = GameBehaviour::preLevelIndex = -1;
    GameBehaviour::currentStage = Scene();
    GameBehaviour::nPreMode = GameBehaviour::nMode = MODE::NOTHING;
});
}  // namespace

void GameBehaviour::Startup() {}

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
