#pragma once
// The character the player walks around the camp: it walks to a world point at a
// fixed speed, turning to face it, with the "Run" animation; it carries the current
// rifle (or pistol) on its back; on arriving in the camp it brings in the camp coins
// reserved at the last level's end. It ticks only while walking.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <vector>

class AnimatorBehaviour;
class QuaternionBehaviour;
class Rigidbody;
class WeaponHelper;

class CampCharacterBehaviour : public Published<CampCharacterBehaviour, TransformBehaviour> {
public:
    Ref<::Rigidbody> m_rigidbody;
    Ref<AnimatorBehaviour> m_animator;
    Ref<QuaternionBehaviour> m_quaternion;   // the turn tween
    Vector3 vMove{0.0f};                      // the world point it walks to
    std::vector<Ref<WeaponHelper>> WeaponHelpers;   // the weapon mounts of the current body

    // Walking speed in units per second.
    static constexpr float fSpeed = 16.0f * 2.25f;
    // Seconds of the turn toward the walk target.
    static constexpr float fTurnTime = 0.05f;

    [[nodiscard]] static CampCharacterBehaviour* Get() { return This.Get(); }
    void OnCreated() override;

    // Walks to the world point.
    void Move(Vector3 position);
    // Turns to face the world point.
    void Direction(Vector3 position);
    // Ends the walk; with allowIdle the animation goes back to "Idle".
    void Stop(bool allowIdle = true);
    // Enables or disables the component, only when the state differs.
    void Enable(bool enable = true);
    // Collects the mounts of the body and sets the camp's animation controller.
    void Initialize();
    // Replaces the body's weapon models by the current rifle's.
    void OnWeaponChange();
    // Shows the back mount for the current weapon's category.
    void BackWeapon();
    AnimatorBehaviour* Animator();
    [[nodiscard]] Vector3 GetPosition() const;
    [[nodiscard]] ::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }
    [[nodiscard]] QuaternionBehaviour* Quaternion() const { return m_quaternion.Get(); }
    // wParam: a boxed int; flies that many camp coins from the character to the HUD.
    void funcMetaCoinTake(Var wParam, Var lParam);

protected:
    void OnBegin() override;
    void Tick() override;
};
