/*
 * Decides which level scene comes next and swaps it for the current one. A request boxes its
 * target as a scene name or build index and hands SceneChanger a callback;
 * funcStageLoad_Uncurrentstage unloads currentStage, its End step loads the target, and
 * funcStageLoadEnd records the new scene and closes the change. A restart has two steps of its own
 * and the same ending. The indexes, the mode and currentStage are static and so outlive any one
 * object. A tournament or hard level index below zero means none is pending.
 */
#include "framework/app/GameBehaviour.h"

#include <algorithm>

#include "framework/app/SceneChanger.h"
#include "framework/app/StageBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/components/UserInterface.h"
#include "framework/ui/Platform.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/rewards/OfflineReward.h"
#include "platform/content/Resources.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/targets/HumanBehaviour.h"
#include "framework/services/ABTest.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "stage/level/StageBehaviour.h"

namespace {
// These statics are not tied to an object's lifetime, so they need an explicit way back to their
// starting values, where -1 stands for no index.
const bool reset = RunReset::Register([] {
    GameBehaviour::stageIndex = GameBehaviour::challengeIndex = -1;
    GameBehaviour::tournamentIndex = GameBehaviour::hardLevelIndex = -1;
    GameBehaviour::preBuildIndex = GameBehaviour::preLevelIndex = -1;
    GameBehaviour::currentStage = Scene();
    GameBehaviour::nPreMode = GameBehaviour::nMode = MODE::NOTHING;
});
}  // namespace

namespace {

// Asks the live stage rather than nMode, so the answer is false whenever no stage exists.
bool IsChallengeStage() {
    StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->IsChallenge();
}

}  // namespace

void GameBehaviour::Startup() { LibraryBase::Create("RewardInitialize"); }

// At least 1, because the result is used as a divisor when an index is wrapped.
int GameBehaviour::GetEndStageIndex() { return std::max(1, StageBase::GetStageCount()); }

int GameBehaviour::GetEndLevelIndex() { return IsChallengeStage() ? 12 : GetEndStageIndex(); }

// With cut the index wraps round the stage count: at 20 stages, index 23 gives 3. Without it the
// running index is returned as it stands.
int GameBehaviour::GetStageIndex(bool cut) { return cut ? stageIndex % GetEndStageIndex() : stageIndex; }

int GameBehaviour::GetChallengeIndex(bool cut) { return cut ? challengeIndex % GetEndLevelIndex() : challengeIndex; }

int GameBehaviour::GetLevelIndex(bool cut) { return IsChallengeStage() ? GetChallengeIndex(cut) : GetStageIndex(cut); }

// Shifts the number to leave gaps once hard levels are enabled; a negative levelNumber means the
// current combined number. 20 stays 20. For 21, x is 11 and (11 - 1) / 10 adds 1, giving 22. For
// 31, x is 21 and (21 - 2) / 10 still adds 1, giving 32. For 32, x is 22 and (22 - 2) / 10 adds 2,
// giving 34.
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

bool CGame::IsTournament() {
    const StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->As<TournamentBehaviour>();
}

bool CGame::IsHardLevel() {
    const StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->As<HardLevelBehaviour>();
}

// Also true while no stage exists, since each of the four tests is then false.
bool CGame::IsNormal() { return !IsMinigame() && !IsChellange() && !IsTournament() && !IsHardLevel(); }

bool CGame::IsGenericLevel(bool includeChallenge) {
    return !IsMinigame() && !IsTournament() && (includeChallenge || !IsChellange());
}

// Hard levels pass this test, so IsScavenger can hold on them while IsWild, which needs IsNormal,
// cannot.
bool CGame::AllowHideAndSeek() { return !IsMinigame() && !IsChellange() && !IsTournament(); }

bool CGame::IsCamp() { return LibraryBase::GetScene(SceneLevel::Camp).isLoaded(); }

bool CGame::IsWild() { return ABTest::Wild && IsNormal(); }

bool CGame::IsScavenger() { return ABTest::Scavenger && AllowHideAndSeek(); }

void GameBehaviour::StageLoad() {
    SceneChanger::ON(Callback(this, &GameBehaviour::funcStageLoad_Uncurrentstage), Var::Box(GetStageSceneName()));
}

void GameBehaviour::ChallengeLoad(int index) {
    // A given index wraps at 12, so 14 selects offset 2, and leaves challengeIndex untouched; a
    // negative one uses the current challengeIndex.
    const int scene = static_cast<int>(SceneLevel::Challenge) + (index < 0 ? GetChallengeSceneIndex() : index % 12);
    SceneChanger::ON(Callback(this, &GameBehaviour::funcStageLoad_Uncurrentstage),
                     Var::Box(static_cast<SceneLevel>(scene)));
}

void GameBehaviour::NextStage(bool allowCampTranslate) {
    // A change already running would drop this one after the index had moved: the
    // level would be skipped and the input gate left closed. Such a request is dropped whole.
    if (SceneChanger::Current()) {
        Log::Warning("GameBehaviour: the next level was asked for while a scene change runs; ignored");
        return;
    }
    UserInterface::Set(false);
    InterfaceEventListener::Success(false);
    StageBehaviour* stage = StageBehaviour::Get();
    // Read now, while the old stage is still there to ask; the choice of the next scene at the end
    // needs it.
    const bool challenge = stage && stage->IsChallenge();
    // Only a loaded level moves the index on, and the new value is stored at once, before the
    // scene change is requested.
    if (currentStage.isLoaded()) {
        if (challenge) {
            ++challengeIndex;
            PlayerPrefs::SetInt("ChallengeIndex", challengeIndex);
        } else {
            ++stageIndex;
            PlayerPrefs::SetInt("StageIndex", stageIndex);
        }
        const int i = GetCombineLevelIndex(false);
        // Tested on the index after the step: 20, 30, 40 and so on make a tournament pending,
        // while the hard level test below takes 15, 25, 35. The last digits differ, so one step
        // cannot trigger both.
        if (ABTest::Tournament && i >= 20 && i % 10 == 0) {
            tournamentIndex = PlayerPrefs::GetInt("Tournament.Index", 0);
            PlayerPrefs::SetInt("Tournament.Save", tournamentIndex);
        }
        if (ABTest::HardLevel && !ABTest::Combat && i > 14 && i % 10 == 5) {
            hardLevelIndex = PlayerPrefs::GetInt("HardLevel.Index", 0);
            PlayerPrefs::SetInt("HardLevel.Save", hardLevelIndex);
        }
    }
    const Callback unload(this, &GameBehaviour::funcStageLoad_Uncurrentstage);
    const int n = GetStageNumber(false);
    // The camp comes before everything else. With ABTest::Camp on it is visited from stage number
    // 3 onwards, otherwise only at exactly 3. The indexes set above stay as they are, so a pending
    // tournament or hard level is not lost by the detour.
    if (allowCampTranslate && n > 2 && (ABTest::Camp || n == 3)) {
        SceneChanger::ON(unload, Var::Box(SceneLevel::Camp));
    } else if (ABTest::Tournament && tournamentIndex >= 0) {
        SceneChanger::ON(unload, Var::Box(static_cast<SceneLevel>(static_cast<int>(SceneLevel::Tournament) + tournamentIndex % 10)));
    } else if (ABTest::HardLevel && hardLevelIndex >= 0 && !ABTest::Combat) {
        SceneChanger::ON(unload, Var::Box(static_cast<SceneLevel>(static_cast<int>(SceneLevel::HardLevel) + hardLevelIndex % 10)));
    } else if (challenge) {
        ChallengeLoad(-1);
    } else {
        StageLoad();
    }
}

void GameBehaviour::ChallengeNextStage() {
    ++challengeIndex;
    PlayerPrefs::SetInt("ChallengeIndex", challengeIndex);
    StageLoad();
}

void GameBehaviour::PreStage() {
    UserInterface::Set(false);
    // Stops at the first stage, and unlike NextStage it does not write the new index to
    // PlayerPrefs.
    stageIndex = std::max(stageIndex - 1, 0);
    StageLoad();
}

void GameBehaviour::StageRestart(bool) { SceneChanger::ON(Callback(this, &GameBehaviour::funcStageRestart1)); }

void GameBehaviour::UnloadCurrentStage() { LibraryBase::UnloadScene(currentStage); }

std::string GameBehaviour::GetStageSceneName() const { return StageBase::GetStageSceneName(stageIndex); }

int GameBehaviour::GetChallengeSceneIndex(bool cut) const {
    const int index = cut ? challengeIndex % 12 : challengeIndex;
    // An unset challengeIndex of -1 stays -1 after % 12, because the remainder keeps the sign, so
    // it is raised to the first scene here.
    return index < 0 ? 0 : index;
}

int GameBehaviour::GetStageSceneIndex() const {
    // Counts the build list entries from SceneLevel::Stage to the end. If that were entry 10 of
    // 30, there would be 20, and stageIndex 23 would give 3. With no such entries the modulo is
    // skipped, which avoids dividing by zero.
    const int count = SceneManager::sceneCountInBuildSettings() - static_cast<int>(SceneLevel::Stage);
    const int index = count > 0 ? stageIndex % count : stageIndex;
    return index < 0 ? 0 : index;
}

bool GameBehaviour::IsCheat() { return Platform::IsEditor() && Input::GetKey(KeyCode::LeftControl); }

void GameBehaviour::funcSuccess(Var, Var) {
    InterfaceEventListener::PlayView(false);
    InterfaceEventListener::Main(true);
    if (HumanBehaviour::IsLifes()) InterfaceEventListener::Success(false);
    else NextStage(false);
}

// A parameter that is not a bool counts as false, which rules out the camp detour.
void GameBehaviour::funcNextStage(Var wParam, Var) { NextStage(wParam.Is<bool>() && wParam.As<bool>()); }

void GameBehaviour::funcChallengeNextStage(Var, Var) { ChallengeNextStage(); }

void GameBehaviour::funcStageLoad_Uncurrentstage(Var wParam, Var lParam) {
    // The target in wParam is only passed along; funcStageLoad_UncurrentstageEnd is the first to
    // look at its type.
    LibraryBase::UnloadScene(currentStage, Callback(this, &GameBehaviour::funcStageLoad_UncurrentstageEnd), wParam, lParam);
    ViewRewardLegacy::CloseLegacy();
}

namespace {

// Loads a level scene by build index or name; false when the target is neither.
bool LoadLevel(const Var& target, const Callback& end, const Var& lParam) {
    // Both an int and a SceneLevel are taken as a build index, since callers box either one.
    if (target.Is<SceneLevel>() || target.Is<int>()) {
        const int index = target.Is<int>() ? target.As<int>() : static_cast<int>(target.As<SceneLevel>());
        Trace::Line("level-load %d", index);
        return LibraryBase::LoadScene(index, end, {}, lParam);
    }
    if (target.Is<std::string>()) {
        Trace::Line("level-load %s", target.As<std::string>().c_str());
        return LibraryBase::LoadScene(target.As<std::string>(), end, {}, lParam);
    }
    return false;
}

}  // namespace

void GameBehaviour::funcStageLoad_UncurrentstageEnd(Var wParam, Var lParam) {
    if (!wParam.Is<SceneLevel>() && !wParam.Is<int>() && !wParam.Is<std::string>()) return;
    // Placed between the unload and the next load, when the old level no longer needs its assets.
    Resources::UnloadUnusedAssets();
    // A level that cannot be loaded must not leave the capture over the screen for good.
    if (!LoadLevel(wParam, Callback(this, &GameBehaviour::funcStageLoadEnd), lParam)) {
        Log::Warning("GameBehaviour: level [%s] cannot be loaded; the scene change ends", wParam.ToString().c_str());
        SceneChanger::OFF();
    }
}

void GameBehaviour::funcStageLoadEnd(Var wParam, Var) {
    if (!wParam.Is<Scene>()) return;
    // NextStage and the unload steps work from this record, so it has to name the new scene before
    // the change is closed.
    currentStage = wParam.As<Scene>();
    LibraryBase::ActiveScene(currentStage);
    SceneChanger::OFF();
}

void GameBehaviour::funcStageRestart1(Var, Var) {
    // Cleared before the unload: when the scene is not loaded the reload completes
    // inside the unload call and records the new scene, which must stay recorded.
    const Scene stage = currentStage;
    currentStage = Scene();
    LibraryBase::UnloadScene(stage, Callback(this, &GameBehaviour::funcStageRestart2));
}

void GameBehaviour::funcStageRestart2(Var, Var) {
    // The target is worked out from nMode and the static indexes because the old stage has already
    // been through its unload. The order is challenge, tournament, hard level, plain stage, and no
    // index moves, so the same level returns: tournamentIndex 12 reloads the scene at offset 2.
    Var target;
    if (nMode == MODE::CHALLENGE) target = Var::Box(static_cast<SceneLevel>(static_cast<int>(SceneLevel::Challenge) + GetChallengeSceneIndex()));
    else if (tournamentIndex >= 0) target = Var::Box(static_cast<SceneLevel>(static_cast<int>(SceneLevel::Tournament) + tournamentIndex % 10));
    else if (hardLevelIndex >= 0) target = Var::Box(static_cast<SceneLevel>(static_cast<int>(SceneLevel::HardLevel) + hardLevelIndex % 10));
    else target = Var::Box(GetStageSceneName());
    // A target that cannot be loaded never reaches funcStageLoadEnd, so the scene change has to be
    // closed here.
    if (!LoadLevel(target, Callback(this, &GameBehaviour::funcStageLoadEnd), {})) {
        Log::Warning("GameBehaviour: level [%s] cannot be reloaded; the scene change ends", target.ToString().c_str());
        SceneChanger::OFF();
    }
}

void GameBehaviour::OnAppQuit() { OfflineReward::Refresh(); }

REGISTER_COMPONENT(GameBehaviour, FrameworkBehaviour);
REGISTER_COMPONENT(CGame, GameBehaviour);
