#pragma once
// Attack pattern D: a cycle of its own. It waits `fBeforeDelay` seconds of play after
// its take began, fights one bout of the combat time, pauses `fAfterDelay` seconds,
// and so on. It never runs away, and the alert after the player's shot leaves it alone.

#include "stage/targets/PatternBehaviour.h"

class PatternD_Behaviour : public PatternBehaviour {
public:
    float fBeforeDelay = 10.0f;   // the waiting phase
    float fAfterDelay = 5.0f;     // the attack phase
    float delay_latest = 0.0f;    // game time up to which `delay` has been counted
    float delay = 10.0f;          // seconds left in the current phase
    bool phase = false;           // false: waiting; true: attacking

    void OnCreated() override;
    void ON(bool isHit) override;
    void OnActive() override;
    void CopyPropertys(PatternBehaviour* source) override;
    [[nodiscard]] bool IsCounterFire() override { return false; }
    void SetDelay(float value);
    void SetPhase(bool value);
    // wParam: the fighter's pattern D; the bout ends and its state comes back here.
    void funcCombatDestroy(Var wParam, Var lParam);

protected:
    void Tick() override;
};
