#pragma once
// The controller of one level: every stage scene holds exactly one (of this class
// or of a stage kind), published as This and reached by everybody through Get().
//
// Life: created (published, the target registry emptied, Tap-to-Play shown) → set
// up before its first frame with its per-frame step off → started by the first aim
// (Startup runs the outline-hint timer, OnStart the level start) → won or failed →
// destroyed with its scene. A restarted level is a new scene with a new controller.
//
// The stage kinds change the flow of a level by overriding the virtual tests and
// hooks; every static query answers 0, false or null without a controller.

#include "framework/components/FrameworkBehaviour.h"
#include "framework/ui/RangeFloat.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <vector>

class Collider;
class TargetBehaviour;

class StageBehaviour : public FrameworkBehaviour {
public:
    static inline Ref<StageBehaviour> This;

    RangeFloat RangeZoom{18.0f, 60.0f};   // the sniper camera's field of view: scoped (min) and between shots (max)
    float fBombardScale = 1.0f;           // scale of the air strike's blast
    Ref<Collider> m_boundary;             // the centre ray must stay on it while aiming
    float fSecond = 30.0f;                // the minigame clock shown on the HUD
    float fMaxSecond = 0.0f;              // fSecond at the set-up: the clock's denominator
    bool isNight = false;
    int nRoundCount = 0;                  // cached round count; 0: not counted yet
    int nScore = 0;
    int MaxScore = 0;                     // above 0: the HUD shows the score over this goal
    int WideSightLevel = 2;               // above 0: the scoped view follows the finger faster
    int nHeadShot = 0;
    Vector2 vCameraAnglaLimitX{-90.0f, 90.0f};   // the pivot's lowest and highest pitch, degrees
    bool allowExplore = true;             // false: a touch that starts no shot is refused
    std::vector<Ref<TargetBehaviour>> Targets;   // the scene's targets at the set-up
    float fTime = 0.0f;                   // seconds counted by the outline-hint timer
    float fSince = 0.0f;                  // game time at creation
    float fOutlineActiveTime = 60.0f;     // seconds without a hit before the humans are outlined
    bool AllowRunAndShoot = true;         // enemies may shoot while running
    int nDifficultLevel = 0;              // the level's row of the difficulty table
    bool isBossClear = false;
    bool isBoss = false;
    bool isStart = false;                 // the first aim has started the level
    Ref<class FSFController> m_FSFController;   // never assigned: the pacing component lives on the object

    // The published controller, or the scene's controller found and published now.
    [[nodiscard]] static StageBehaviour* Get();

    // Life cycle.
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;
    void OnDestroyed() override;

    // The daily missions' day check: a new set is drawn on another day of the year.
    void DailyMissionCheck();
    // Runs or rests the per-frame step (the outline-hint timer), when that changes.
    void Enable(bool enable = true);

    // Virtual tests and hooks of the stage kinds.
    [[nodiscard]] virtual bool IsSuccess();
    virtual void Fire();
    [[nodiscard]] virtual bool IsMinigame() { return false; }
    [[nodiscard]] virtual bool IsBossLevel() { return false; }
    [[nodiscard]] virtual bool IsBulletLimit() { return true; }
    [[nodiscard]] virtual bool IsTimer() { return false; }
    virtual void OnTimerEnd() {}
    [[nodiscard]] virtual float GetMinimumCameraPosition() { return 0.35f; }
    [[nodiscard]] virtual bool IsChallenge() { return false; }
    [[nodiscard]] virtual bool IsExplore();
    [[nodiscard]] virtual bool IsAllowShooting();
    virtual void OnStart(bool PlayerInactive = true);
    virtual void OnAiming(bool shootStart);
    virtual void OnPlayerActive();
    [[nodiscard]] virtual bool AllowHint() { return true; }
    virtual bool OnClear() { return true; }
    virtual void OnHit();
    [[nodiscard]] virtual bool AllowAim() { return true; }
    virtual void Failed();

    // Static queries and steps of the current stage.
    [[nodiscard]] static bool IsNight();
    [[nodiscard]] static Collider* Boundary();
    static void OnScore(int value);
    [[nodiscard]] static int GetMaxScore();
    [[nodiscard]] static float GetMaxSecond();
    // Asks the current stage for its ending (message callback); the answer is dropped.
    static void funcClear(Var wParam = {}, Var lParam = {});
    // Active registered humans, counted once and cached (a count of 0 is not cached).
    [[nodiscard]] static int GetRoundCount(bool commit = true);
    // Ends the current human's round and starts the next registered human's.
    static void NextRound();

    // Human bookkeeping bound in the scenes.
    void AllCharacterInactive();
    void InactiveCharacterDestroy();

    // Plain queries and counters.
    [[nodiscard]] int Score() const { return nScore; }
    void Startup() { Enable(true); }
    void OnHeadshot() { ++nHeadShot; }
    [[nodiscard]] int GetHeadShotCount() const { return nHeadShot; }
    // A random live target of the set-up's list (100 tries); null when none is found.
    [[nodiscard]] TargetBehaviour* GetRandTarget();
    [[nodiscard]] bool IsStart() const { return isStart; }
    [[nodiscard]] int GetDifficultLevel() const { return nDifficultLevel; }
    // Seconds of game time since the controller was created.
    [[nodiscard]] float Since() const;
    void SetBoss(bool option) { isBoss = option; }
    [[nodiscard]] bool IsBoss() const { return isBoss; }
    [[nodiscard]] bool IsBossClear() const { return isBossClear; }
    void BossClear() { isBossClear = true; }
    [[nodiscard]] RangeFloat GetRangeZoom() const { return RangeZoom; }
};
