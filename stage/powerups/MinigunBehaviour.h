#pragma once
// The minigun of the rifle rig, the game's one automatic weapon. After a 2.3 s
// countdown it fires ten shots a second for five seconds at whatever lies under the
// centre of the view; every shot lands within a metre of the aimed point on each
// axis and kills every live target within 3 m of where it lands. When no human is
// left the level-end reward opens 2 s later; otherwise the rifle comes back.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"
#include "platform/physics/Physics.h"

class AnimatorBehaviour;

class MinigunBehaviour : public Published<MinigunBehaviour, TransformBehaviour> {
public:
    static constexpr float fShootTime = 5.0f;   // seconds of fire; the HUD shows fTime / fShootTime
    static constexpr float fRange = 1.0f;       // the default kill radius of OnHit

    Ref<AnimatorBehaviour> m_animator;   // its bool "Shoot" spins the barrels
    float fireSince = 0.0f;              // game time of the last shot
    float fTime = 0.0f;                  // seconds of firing left
    float fDelay = 0.0f;                 // seconds of countdown left
    int nShootPerSecond = 10;

    void OnCreated() override;
    void Enable(bool enable = true);
    // The countdown effect over the main UI, and 2.3 s before the first shot.
    void Startup();
    // Switches the minigun on: crossline, countdown and five seconds of fire.
    void funcFirestart(Var wParam = {}, Var lParam = {});
    // Every live, active target within fRange of the hit point is hit; a human dies.
    void OnHit(const RaycastHit& hitInfo, float range = fRange);
    // The end of the firing: the barrels spin down, the HUD returns and, while targets
    // live, the rifle comes back.
    void Stop();
    // Turns the pivot away; the rifle is swapped in 0.5 s later.
    void funcChangeSniper(Var wParam = {}, Var lParam = {});
    [[nodiscard]] AnimatorBehaviour* Animator() const { return m_animator.Get(); }
    [[nodiscard]] float GetTime() const { return fTime; }
    [[nodiscard]] static MinigunBehaviour* Get() { return This.Get(); }
    [[nodiscard]] bool IsActive() const { return enabled() && gameObject().activeInHierarchy(); }

protected:
    void Tick() override;
    void OnDeactivated() override;

private:
    // One shot; answers the aimed point (the origin when there was nothing to aim with).
    Vector3 Shoot();
};
