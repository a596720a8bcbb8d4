#pragma once
// The player's third-person avatar: the character chosen in the shop holding the
// chosen rifle, standing or lying in cover at a shooting position, leaning out and
// rising to shoot, reloading, dying, and running over the navigation mesh from one
// shooting position to the next behind its agent. At most one per stage scene.
//
// The animation commands that are not forced do nothing while the avatar is dead (the
// HUD's player-life fill at 0 or no such image) or while a run to a position lasts, so
// a dead avatar keeps its death pose and a run is not broken off.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <vector>

class AnimatorBehaviour;
class GameObject;
class NeckBehaviour;
class PlayerNavmeshBehaviour;
class Renderer;

class PlayerCharacterBehaviour : public Published<PlayerCharacterBehaviour, TransformBehaviour> {
public:
    // Content paths and names the avatar is dressed and animated with.
    static constexpr const char* kController = "Animators/WildAnimation";
    static constexpr const char* kCharacterFolder = "Character/";
    static constexpr const char* kRifleFolder = "Weapons/rifles/";
    static constexpr const char* kGrayMaterial = "Materials/UI/UI - Gray Default";

    Ref<AnimatorBehaviour> m_animator;
    Ref<PlayerNavmeshBehaviour> m_navmeshbehaviour;   // set by the agent
    Ref<NeckBehaviour> m_neckbehaviour;
    float preLeftRight = 0.0f;                        // the last lean (0 left, 1 right)
    float fShotStandHideTime = 1.0f;   // seconds from standing up to shoot to hiding while scoped
    std::vector<Ref<Renderer>> HideRenderers;         // switched off by funcHide, on by Show

    // Once: publishes the avatar and caches its animator and neck marker (inactive included).
    void OnCreated() override;

    [[nodiscard]] AnimatorBehaviour* Animator();
    [[nodiscard]] NeckBehaviour* Neck();
    [[nodiscard]] PlayerNavmeshBehaviour* Agent() const;
    void Set(PlayerNavmeshBehaviour* agent);
    [[nodiscard]] Vector3 GetPosition();
    // The agent stands on the mesh with its stop flag set.
    [[nodiscard]] bool IsStop() const;

    // Dresses the avatar from the stored character and rifle.
    void OnChange();
    // Swaps the character model for an instance of `sample`; null changes nothing.
    void Change(const GameObject* sample);
    // Swaps every held weapon model for the stored rifle's.
    void OnChangeWeapon();
    // Shows the back mounts (the rifle on the back) or the hand mounts.
    void WeaponBackEquip();
    void WeaponHandEquip();

    void Active();
    void Inactive();
    void funcInactive(Var wParam, Var lParam);

    // Takes or leaves cover; with allowSide the last lean is applied again.
    void Hiding(bool option = true, bool allowSide = true, bool compulsion = false);
    void LeftRight(float option);
    void LeftRight();
    // Rises to shoot in the current position's pose, or leaves it.
    void ShootPosition(bool option = true);
    void UnShootPosition() { ShootPosition(false); }
    void OnScope() { ShootPosition(true); }
    void Default(bool compulsion = false);
    // The start of a run to a shooting position.
    void Run();
    void Stop(bool compulsion = false);
    void Death();
    void Reload();
    // Alive: the HUD's player-life fill is above 0.
    [[nodiscard]] static bool IsLife();

    // Hides the renderers (message callback); Show brings back the hidden ones.
    void funcHide(Var wParam, Var lParam);
    void Show();
    void funcScopeButtonMaterialRestore(Var wParam, Var lParam);
    // The take controller moved on: the animator's pending bool changes are dropped.
    void OnNextTake();

protected:
    void OnBegin() override;

private:
    // Not dead and not running to a position.
    [[nodiscard]] static bool Free();
};
