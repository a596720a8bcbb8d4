#pragma once
// The player's first-person rifle rig of a level: the weapon model the player
// looks along between shots, the bullets left and, in the combat variant, the
// player's health. One rig per stage scene, published as `This`; every static
// operation does nothing (or answers 0 or null) while no rig exists.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <memory>

class Animator;
class SnipingPointPivot;
class WeaponBehaviour;
struct tagAsset;

class PlayerBehaviour : public Published<PlayerBehaviour, TransformBehaviour> {
public:
    Ref<Animator> m_animator;          // the rig's animator; the equipped rifle's from its equipping on
    Ref<WeaponBehaviour> m_weapon;     // the weapon model under the rig
    Vector3 vDefaultPosition{};        // pose at creation against the parent, restored after every shot
    Quaternion vDefaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Ref<SnipingPointPivot> m_pivot;    // the pivot that holds the rifle and the minigun
    int nLife = 0;                     // bullets left; 0 in content picks the level's default
    float fLife = 1.0f;                // the player's health
    float fLifeMax = 0.0f;             // the full health; 0 until Initialize

    // Once: publishes the rig, finds its animator and weapon, picks the bullets and
    // remembers the pose.
    void OnCreated() override;
    // Sets the health: the balance controller's player life, else from the bought
    // health upgrade ("LifeUp.Level").
    void Initialize();
    // Damage; 0 or less is ignored and the health never drops below 0.
    void OnHit(float value);
    // After each shot that hit a human; the tournament's shooter credits the kill here.
    virtual void OnHit() {}
    void LifeRecorvery() { fLife = fLifeMax; }
    // Counts one fired shot in the levels that count bullets.
    void Shoot();
    void SetBullets(int value) { nLife = value; }
    [[nodiscard]] int GetBullets() const { return Lifes(); }
    void Active();
    void Inactive();
    // Message callback: deactivates the rig.
    void funcInactive(Var wParam = {}, Var lParam = {});
    // Plays the animator's "Zoom" state.
    void Scope();
    // Back to the pose of the creation (running the creation first if it has not run).
    void RestoreTransform();
    [[nodiscard]] SnipingPointPivot* Pivot() const { return m_pivot.Get(); }
    // Turns the pivot away for the swap to the minigun; nothing while the rig has no pivot.
    void Hide();

    // Equips a catalogue entry: a scope goes on the weapon, anything else replaces
    // the rifle. A null entry is ignored.
    static void Equip(const std::shared_ptr<tagAsset>& asset);
    static void EquipScope(const std::shared_ptr<tagAsset>& asset);
    static void EquipRifle(const std::shared_ptr<tagAsset>& asset);
    [[nodiscard]] static int Lifes();
    // Takes one bullet (minigames spend bullets this way).
    static void Fire();
    // Reloading takes nothing in this game.
    static void Reload(float delay = 0.0f) { (void)delay; }
    static void funcReload(Var wParam = {}, Var lParam = {}) { (void)wParam, (void)lParam; }
    // Message callback: adds the boxed int in wParam to the bullets and shows them.
    static void funcReloadCommit(Var wParam = {}, Var lParam = {});
    [[nodiscard]] static WeaponBehaviour* Weapon();
    [[nodiscard]] static PlayerBehaviour* Get() { return This.Get(); }
    // The health as a fraction of the full health; 0 before it is set or without a
    // rig. Sets the health first while it is unset.
    [[nodiscard]] static float GetLifeNormalize();
    // The minigun stands in for the rifle: from the swap's start (a swap or the start of
    // the fire waiting in the message queue) until its firing time is over or its
    // object is hidden.
    [[nodiscard]] static bool IsMinigun();

protected:
    void OnBegin() override;

private:
    // The bullets shown by the HUD's counter of the running variant.
    static void ShowBullets();
};
