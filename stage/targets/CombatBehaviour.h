#pragma once
// Fights for a human: added at run time to a human's fighting copy, or to a running
// human itself. It turns the fighter to the player, takes out its gun, fires every
// few seconds (a boss far more often), now and then runs for another hiding spot,
// and at the end hands the copy's life back to the human it stands for.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

class AnimatorBehaviour;
class HumanBehaviour;

class CombatBehaviour : public TransformBehaviour {
public:
    Ref<AnimatorBehaviour> m_animator;   // the fighter's animator, found at creation
    Ref<HumanBehaviour> m_human;         // the fighting human, found at creation
    float delay = 0.0f;                  // seconds until the next action
    int nHitPhase = 0;                   // wide shots since the last aimed one, 0 to 3
    float fSince = 0.0f;                 // game time at creation

    void OnCreated() override;
    [[nodiscard]] HumanBehaviour* Human();
    [[nodiscard]] AnimatorBehaviour* Animator() const { return m_animator.Get(); }
    // One shot: 30 % aimed (the miss count starts again), else wide.
    void Fire();
    // The human's pattern shot, posted by the attack patterns.
    void funcFire(Var wParam, Var lParam);
    // Ends combat: a copy gives its life back to its origin, which comes back.
    void Destroy();
    void funcDestroy(Var wParam, Var lParam);
    // The fighter holds its fire for a second.
    void funcBossHit(Var wParam, Var lParam);
    void OnBossHit() { delay = 1.0f; }
    void DelayClear() { delay = 0.0f; }
    void funcHideandseek(Var wParam, Var lParam);
    void funcMove(Var wParam, Var lParam);
    // The chance in percent of an aimed shot by the miss count (50 for a boss).
    [[nodiscard]] int GetHitVariant();

protected:
    void OnBegin() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    // Runs for another hiding spot; true when a runner set off.
    bool Relocate();
};
