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

    virtual void Startup();
    // Changes to the current stage's scene.
    void StageLoad();
    // Changes to challenge scene 4 + the challenge index (mod 12).
    void ChallengeLoad(int stageIndex = -1);
    [[nodiscard]] std::string GetStageSceneName() const;
    [[nodiscard]] int GetChallengeSceneIndex(bool cut = true) const;
    static void SetMode(MODE mode) { nPreMode = nMode = mode; }

    virtual void funcStageLoad_Uncurrentstage(Var wParam, Var lParam);
    virtual void funcStageLoadEnd(Var wParam, Var lParam);
};

// The game's completion of the level flow.
class CGame : public GameBehaviour {};
