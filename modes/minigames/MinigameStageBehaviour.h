#pragma once
// The stage controller of a minigame level. Instead of humans the player shoots
// scoring targets; each scoring hit adds the target's points to the level's score,
// and the level is never lost: the clear check wins it once the success test answers
// true or the rifle holds no bullet, and the reward view pays the score as its gold.
// The kinds of minigame derive from it; the dance balloons use it as it is.
//
// It also holds the two effects most minigame targets share: the score popup over a
// hit and the hit mark left on a target.

#include "stage/level/StageBehaviour.h"

namespace Minigame {

class MinigameStageBehaviour : public StageBehaviour {
public:
    bool isBulletLimit = false;   // shots spend the rifle's bullets; the last one ends the level
    bool isTimer = false;         // won once fSecond is 0 or less (nothing counts it down)
    bool LiteShooting = false;    // a release fires at once, without the quarter second of aiming

    // The level start, then the HUD of a minigame: the menus, counters and the score
    // are hidden until the first aim.
    void OnBegin() override;
    [[nodiscard]] bool IsSuccess() override;
    // Takes a bullet only where shots spend them.
    void Fire() override;
    [[nodiscard]] bool IsMinigame() override { return true; }
    [[nodiscard]] bool IsBulletLimit() override { return isBulletLimit; }
    [[nodiscard]] bool IsTimer() override { return isTimer; }
    // A timed stage runs the clear check at once.
    void OnTimerEnd() override;
    [[nodiscard]] bool IsAllowShooting() override;

    // The score popup: the UI template "TakeGold" on the main UI canvas, 100 canvas
    // pixels above where the main camera sees the world point, its first text showing
    // the score, rising a further 300 pixels over a second. Nothing without the
    // template (or when its root is no UI rectangle).
    static void ScorePopup(Vector3 point, int score);
    // The hit mark: the template "Bullet_Hit_Effect" at the world point moved 0.1 m
    // along world -z (towards the player), unturned, as a child of `target`; null
    // without the template.
    static ::Transform* HitMark(::Transform& target, Vector3 point);
};

}  // namespace Minigame
