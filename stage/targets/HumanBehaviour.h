#pragma once
// A person in a level that can be shot: a bystander, a soldier or a boss. On top
// of the target base it has a life value with a world-space bar, death with grey
// material, blood and a ragdoll, a blinking outline hint, a preview copy of itself
// for the HUD, and copies that fight or run for it. Every human created and not
// destroyed is in the registry `Humans`, copies included.

#include "framework/data/tagTransform.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "platform/core/Var.h"
#include "stage/targets/TargetBehaviour.h"

#include <string>
#include <vector>

class AnimatorBehaviour;
class CombatBehaviour;
class CombineHumanBehaviour;
class EnemyBulletBehaviour;
class HideAndSeekBehaviour;
class HumanLifeBehaviour;
class HumanNavmeshBehaviour;
class HumanoidNode;
class Image;
class Material;
class MeshOutline;
class PatternBehaviour;
class SkinnedMeshRenderer;

class HumanBehaviour : public TargetBehaviour {
public:
    // Every human created and not destroyed (copies included).
    static inline std::vector<Ref<HumanBehaviour>> Humans;
    // The human of the current round in round-based levels.
    static inline Ref<HumanBehaviour> current;

    // Registry queries.
    // Registered humans that live and are active in the hierarchy.
    [[nodiscard]] static int GetLifes();
    // The current round's human lives, or some registered human lives and is active.
    [[nodiscard]] static bool IsLifes();
    [[nodiscard]] static HumanBehaviour* Current() { return current.Get(); }
    // Null keeps the previous human.
    static void SetCurrent(HumanBehaviour* human);
    // Some live, active human carries the hint mark.
    [[nodiscard]] static bool IsOutline();

    // Life cycle.
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

    // Rounds: the preview copy is made and the switch object hidden as the round
    // begins; the switch object takes the human's place as it ends.
    void Startup();
    void Switch();
    // The outline effect on or off (nothing without one).
    void Outline(bool option = true);
    void PreviewDuplication();
    // A camera below `target` looking at `position` that renders the preview layer
    // into the HUD's preview widget; nothing without a target or a widget.
    void CreatePreviewCamera(::Transform* target, Vector3 position);
    // Back to the pose recorded at creation.
    void Restore();
    void PatternInitialize();

    // Accessors.
    [[nodiscard]] HumanoidNode* Hips() const { return m_hips.Get(); }
    // (0, 0, 0) without hips.
    [[nodiscard]] Vector3 GetHipsPosition();
    [[nodiscard]] bool IsHint() const { return isHint; }
    [[nodiscard]] AnimatorBehaviour* Animator() const { return m_animator.Get(); }
    [[nodiscard]] SkinnedMeshRenderer* Renderer() const { return m_renderer.Get(); }
    [[nodiscard]] HideAndSeekBehaviour* Hideseek() const { return m_hideseek.Get(); }
    [[nodiscard]] GameObject* Gun() const { return m_gun.Get(); }
    [[nodiscard]] HumanBehaviour* Origin() const { return m_origin_humanbehaviour.Get(); }
    [[nodiscard]] bool IsOrigin() const { return !m_origin_humanbehaviour; }
    [[nodiscard]] CombineHumanBehaviour* Combine() const { return m_combine_human_behaviour.Get(); }
    [[nodiscard]] bool IsRagdoll() const { return isRagdoll; }
    // The look-alike group key; empty without editor data.
    [[nodiscard]] std::string GetCombineIndex() const;
    [[nodiscard]] bool IsHidePosition() const;
    // `boss`; with `includeCombine` also the editor data's boss mark (a copy asks its origin's).
    [[nodiscard]] bool IsBoss(bool includeCombine = false) const;
    // A null agent is ignored.
    void Set(HumanNavmeshBehaviour* agent);
    void Set(CombatBehaviour* combatbehaviour);
    // The agent; with `allowOverflow` a copy without one answers its origin's.
    [[nodiscard]] HumanNavmeshBehaviour* Agent(bool allowOverflow = true) const;
    // The attack pattern, looked for once more (inactive objects included) while missing.
    [[nodiscard]] PatternBehaviour* Pattern();
    // A combat component fights for this human.
    [[nodiscard]] bool IsCombat();
    [[nodiscard]] CombatBehaviour* Combat();
    [[nodiscard]] bool IsMove() const;

    // Life.
    // Adds `value` (negative for damage), never below 0.
    void Life(float value, bool allowUpdate = true);
    using Object::Life;   // the life record handles test, which the name above would hide
    // Not a ragdoll, not marked dead, life above 0.
    [[nodiscard]] bool IsLife() override;
    [[nodiscard]] float GetLife() const { return fLife; }
    // fLife over fLifeMax; 0 before the starting life is set.
    [[nodiscard]] float GetLifeNormalize() const;
    // The bar's fill from the life; a human without life loses its bar.
    void LifeUpdate();
    // Shows or hides the bar; a time of 0 or more replaces the bar's own.
    void LifeBar(bool option = true, float fInactiveTime = -1.0f);
    [[nodiscard]] HumanLifeBehaviour* GetLifebar();

    // Hits and death.
    using TargetBehaviour::OnHit;
    // The common hit, then on a wild level the grey flash, the hit motion, the
    // pattern's answer and the boss's escape. False when the human was not alive.
    bool OnHit(RaycastHit hit) override;
    void Hit(RaycastHit hitInfo, bool instantlyDestroy) override;
    // Death. wParam: the ray-cast hit, when the death came from one; lParam: a bool
    // asking for the body to be removed 2 s later. A second death of a dead body
    // only counts the hit, removes the body when asked and clears up after it.
    void funcDead(Var wParam = {}, Var lParam = {});
    void Grayscale();
    // The human's own particle systems, or the blood effect at `position` (1 m
    // above the human when zero).
    void Blood(Vector3 position = Vector3(0.0f));
    void Ragdoll();
    // Gives the materials back their present look `value` seconds later.
    void MaterialRestore(float value);
    // wParam takes the look of lParam, both materials.
    void funcMaterialRestore(Var wParam, Var lParam);
    void funcDestroy(Var wParam, Var lParam);
    // Holds the human still for the bullet camera.
    void OnPuase() override;
    void HitMotion();
    void funcHitMotion(Var wParam, Var lParam);
    void funcBossSmoke(Var wParam, Var lParam);
    // The boss jumps to another hiding spot.
    void funcBossHideAndSeek(Var wParam, Var lParam);

    // Poses, set through the animator (nothing without one).
    // Crouched behind cover, leaning to the hide side.
    void Hiding(bool option = true);
    void Unhiding() { Hiding(false); }
    void funcHiding(Var wParam, Var lParam);
    [[nodiscard]] bool IsHiding();
    // Out of cover in the attack pose, leaning to the attack side; off: back into
    // cover, the hiding pose set again a second later.
    void ShootPosition(bool option = true);
    void UnShootPosition() { ShootPosition(false); }
    [[nodiscard]] bool IsShootPosition();
    [[nodiscard]] SIDE GetHideSide() const;
    [[nodiscard]] SIDE GetAttackSide() const;
    [[nodiscard]] POSE GetAttackPose() const;
    void LeftRight(float value);
    void Default();
    void Run();
    // The surprise mark over the head; null when it could not be made.
    GameObject* Suprise();
    void SetVeilShoot(bool option = true) { allowVeilShoot = option; }

    // Fire at the player.
    // One bullet from the gun and the firing animation; null when no bullet was made.
    EnemyBulletBehaviour* Shoot();
    // An aimed shot, hurting the player when it arrives if the player was scoped as it left.
    EnemyBulletBehaviour* HitFire();
    // A wide shot that hurts nobody.
    EnemyBulletBehaviour* MissFire();
    // One shot of an attack pattern (15 % aimed); a boss adds a burst.
    void Fire();
    void funcHitFire(Var wParam, Var lParam);
    void funcMissFire(Var wParam, Var lParam);
    // An aimed shot arrived: the player is hurt. wParam: the shooter's position.
    void funcHit(Var wParam, Var lParam);
    // The damage one aimed shot does to the player.
    [[nodiscard]] static float EnemyAttackPoint();

    // Combat: the human fights on its own object while it runs, else a fighting
    // copy replaces it. Null when it may not fight.
    CombatBehaviour* OnCombat();
    CombatBehaviour* CombatDupulication();

    // Content-set fields and the state other parts read.
    float fLife = 1.0f;
    float fLifeMax = 0.0f;                   // the starting life; 0: not set yet
    Ref<Image> m_life_fillAmount;            // the bar's fill image; may be empty
    Ref<GameObject> m_gun;                   // shots leave from it
    bool isHint = false;
    Ref<GameObject> m_switchObject;          // takes the human's place when its round ends
    std::vector<Ref<Behaviour>> Triggers;    // enabled when the human dies
    Ref<GameObject> m_duplication;           // the preview, fighting or running copy of this human
    Ref<HumanBehaviour> m_origin_humanbehaviour;   // on a copy, the human it was copied from
    bool boss = false;
    bool allowVeilShoot = false;             // may shoot while hidden

    // Found at creation (each may stay empty), or set by the agent and the combat copy.
    Ref<SkinnedMeshRenderer> m_renderer;     // the body, first in the object or below it
    Ref<HumanoidNode> m_hips;
    Ref<HumanoidNode> m_head;
    Ref<AnimatorBehaviour> m_animator;
    Ref<MeshOutline> m_outline;
    Ref<HideAndSeekBehaviour> m_hideseek;
    Ref<HumanNavmeshBehaviour> m_agent;      // set by the agent that carries this human
    Ref<CombatBehaviour> m_combatbehaviour;  // the combat component fighting for it, cached on first ask
    tagTransform origin_transform;           // world pose at creation
    Ref<HumanLifeBehaviour> m_lifebar;       // found below the object, inactive ones included
    Ref<CombineHumanBehaviour> m_combine_human_behaviour;   // on the object itself
    Ref<PatternBehaviour> m_pattern;
    bool isRagdoll = false;                  // the body has become a ragdoll: the human is dead

protected:
    void Tick() override;
    void OnDeactivated() override;

private:
    // The renderers that turn grey, with their own materials.
    std::vector<Material*> BodyMaterials();
    void SetStartingLife();
    void ForgetPendingRestores();
    // A human with the boss mark makes its level a boss level.
    void MarkBossLevel();

    // The human has had its first frame: only such a human has a round, an agent and
    // a cinematic to tidy up at its destruction (a preview copy loses its human at once).
    bool isBegun = false;

    struct PendingRestore {
        Ref<Material> material;
        Ref<Material> snapshot;
    };

    // Colour snapshots waiting to be put back; a flash during a flash keeps the first.
    std::vector<PendingRestore> pendingRestores;
};
