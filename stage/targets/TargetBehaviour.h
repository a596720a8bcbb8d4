#pragma once
// Base of everything the player can shoot: a life flag, a score and a flag that lets
// it fight back, a registry of the scene's targets, and the common part of a hit
// (its effects copied free and played, the score counted, the target marked dead,
// the counters ticked).

#include "framework/components/TransformBehaviour.h"
#include "platform/physics/Physics.h"

#include <vector>

class TargetBehaviour : public TransformBehaviour {
public:
    // Every target of the scene that has begun and is not destroyed.
    static inline std::vector<Ref<TargetBehaviour>> Targets;

    bool isLife = true;
    int Score = 10;
    bool allowCombat = true;

    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
    virtual bool OnHit(RaycastHit hit) { return OnHit(hit, true); }
    [[nodiscard]] virtual bool IsLife() { return isLife; }
    // The point aim assist is drawn to.
    [[nodiscard]] virtual Vector3 GetCenterPosition() { return GetPosition(); }
    [[nodiscard]] virtual bool IsActive();
    // Freezes the target.
    virtual void OnPuase();
    virtual void Hit(RaycastHit hitInfo, bool instantlyDestroy) { (void)hitInfo, (void)instantlyDestroy; }
    // False: skipped by aim assist.
    [[nodiscard]] virtual bool IsAim() { return true; }
    // Called by the shot on the target it hit.
    virtual void OnHit() {}

    // The hit: true when the target was alive and took it; with `unlife` it dies
    // (unless it fights on in the combat variant).
    bool OnHit(RaycastHit hit, bool unlife);
    [[nodiscard]] Vector3 GetPosition();
    void Enable(bool enable = true);
    // Registered targets that live and are active.
    [[nodiscard]] static int GetLifeTargets();
};
