#pragma once
// The level flow: which stage, challenge, tournament and hard level the player is
// at, which level scene is loaded, and the move from one level scene to the next.

#include "framework/app/MODE.h"
#include "framework/components/FrameworkBehaviour.h"
#include "platform/core/Var.h"
#include "platform/scene/Scene.h"

#include <string>

class GameBehaviour : public FrameworkBehaviour {
public:
    static inline int stageIndex = -1;
    static inline int challengeIndex = -1;
    static inline int tournamentIndex = -1;
    static inline int hardLevelIndex = -1;
    static inline Scene currentStage;
    static inline int preBuildIndex = -1;
    static inline int preLevelIndex = -1;
    static inline MODE nPreMode = MODE::NOTHING;
    static inline MODE nMode = MODE::NOTHING;

    // Makes the reward chooser ("RewardInitialize") at the scene root.
    virtual void Startup();
    virtual void ON() {}
    // Changes to the current stage's scene.
    void StageLoad();
    // Changes to challenge scene 4 + the challenge index (mod 12).
    void ChallengeLoad(int stageIndex = -1);
    // After a level: advances and stores the stage or challenge index, arms a pending
    // tournament or hard level, and changes to the next level scene (or the camp).
    void NextStage(bool allowCampTranslate = false);
    // The next challenge is stored; back to the current normal stage.
    void ChallengeNextStage();
    // One stage back, not stored.
    void PreStage();
    // Reloads the current level.
    void StageRestart(bool failed = true);
    void UnloadCurrentStage();
    [[nodiscard]] std::string GetStageSceneName() const;
    [[nodiscard]] int GetChallengeSceneIndex(bool cut = true) const;
    // What nothing in this game uses: the stage-scene index by build order.
    [[nodiscard]] int GetStageSceneIndex() const;

    void funcSuccess(Var wParam, Var lParam);
    void funcNextStage(Var wParam, Var lParam);
    void funcChallengeNextStage(Var wParam, Var lParam);
    virtual void funcStageLoad_Uncurrentstage(Var wParam, Var lParam);
    virtual void funcStageLoad_UncurrentstageEnd(Var wParam, Var lParam);
    virtual void funcStageLoadEnd(Var wParam, Var lParam);
    void funcStageRestart1(Var wParam, Var lParam);
    void funcStageRestart2(Var wParam, Var lParam);

    [[nodiscard]] static Scene GetCurrentStageScene() { return currentStage; }
    static void SetCurrentScene(Scene scene) { currentStage = scene; }
    [[nodiscard]] static bool IsTutorial() { return false; }
    [[nodiscard]] static bool IsTutorial(Scene) { return false; }
    [[nodiscard]] static bool IsClearTutorial() { return true; }
    [[nodiscard]] static bool IsCheat();
    static void SetMode(MODE mode) { nPreMode = nMode = mode; }

    // Level numbering. With `cut` an index wraps by the remainder, which keeps the
    // dividend's sign; numbers are indices + 1.
    [[nodiscard]] static int GetEndStageIndex();
    [[nodiscard]] static int GetEndStageNumber() { return GetEndStageIndex() + 1; }
    // 12 while the stage controller reports a challenge, else the stage count.
    [[nodiscard]] static int GetEndLevelIndex();
    [[nodiscard]] static int GetEndLevelNumber() { return GetEndLevelIndex() + 1; }
    [[nodiscard]] static int GetEndChallengeIndex() { return 12; }
    [[nodiscard]] static int GetStageIndex(bool cut = true);
    [[nodiscard]] static int GetChallengeIndex(bool cut = true);
    [[nodiscard]] static int GetLevelIndex(bool cut = true);
    [[nodiscard]] static int GetStageNumber(bool cut = true) { return GetStageIndex(cut) + 1; }
    [[nodiscard]] static int GetChallengeNumber(bool cut = true) { return GetChallengeIndex(cut) + 1; }
    [[nodiscard]] static int GetLevelNumber(bool cut = true) { return GetLevelIndex(cut) + 1; }
    [[nodiscard]] static int GetCombineLevelIndex(bool cut = true) { return GetStageIndex(cut); }
    [[nodiscard]] static int GetCombineLevelNumber(bool cut = true) { return GetCombineLevelIndex(cut) + 1; }
    // The level number reported to the publisher's SDK: past level 20 with hard
    // levels on, the hard levels played in between are counted in.
    [[nodiscard]] static int GetAnalyLevelNumber(bool cut = true, int levelNumber = -1);

protected:
    void OnAppQuit() override;
};

// The game's completion of the level flow: what kind of level is running, asked of
// the scene's stage controller each time.
class CGame : public GameBehaviour {
public:
    [[nodiscard]] static bool IsMinigame();
    [[nodiscard]] static bool IsChellange();
    [[nodiscard]] static bool IsTournament();
    [[nodiscard]] static bool IsHardLevel();
    [[nodiscard]] static bool IsNormal();
    [[nodiscard]] static bool IsGenericLevel(bool includeChallenge = false);
    [[nodiscard]] static bool IsPreChallenge() { return nPreMode == MODE::CHALLENGE; }
    [[nodiscard]] static bool AllowHideAndSeek();
    [[nodiscard]] static bool AllowIntro() { return AllowHideAndSeek(); }
    [[nodiscard]] static bool AllowCombat() { return AllowHideAndSeek(); }
    [[nodiscard]] static bool IsCamp();
    [[nodiscard]] static bool IsWild();
    [[nodiscard]] static bool IsScavenger();
};
