#pragma once
// Base of the enemy attack patterns: a component on a soldier that decides when it
// starts fighting back, when it stops and when it runs for another hiding spot, and
// hands its state over to the soldier who takes the new spot. The fighting and the
// running themselves belong to the human; a pattern only decides and schedules,
// every delay through the message queue.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

#include <string>

class CombatBehaviour;
class HideAndSeekBehaviour;
class HumanBehaviour;

class PatternBehaviour : public TransformBehaviour {
public:
    Ref<HumanBehaviour> m_humanbehaviour;   // the human on the same object, found at creation

    void OnCreated() override;
    // The pattern's answer, to a hit when `isHit`.
    virtual void ON(bool isHit) { (void)isHit; }
    // The shooting position this human belongs to has been reached.
    virtual void OnActive() {}
    // Takes the state of another pattern of the same kind.
    virtual void CopyPropertys(PatternBehaviour* source) { (void)source; }
    // Whether the alert after the player's shot may start this pattern.
    [[nodiscard]] virtual bool IsCounterFire() { return true; }

    [[nodiscard]] HumanBehaviour* Human();
    // Seconds one bout of fighting lasts.
    [[nodiscard]] static float GetCombatTime();
    // A pattern of this one's class added to `object`; null when it cannot be made.
    PatternBehaviour* AddSameKind(GameObject& object) const;
    // The object's name and the class.
    [[nodiscard]] std::string ToString() const;

protected:
    // The human starts fighting; its first shot comes `firstShot` seconds later, and with
    // `hitReaction` the fighter flinches on the next frame. The fighter's combat component.
    static CombatBehaviour* BeginFight(HumanBehaviour* human, float firstShot, bool hitReaction);
    // Sends a running copy (or the human itself) to another hiding spot; after a hit the
    // runner first stands still for a second. The runner, or null when nobody runs.
    HumanBehaviour* RunAway(bool useDupulication, bool isHit);
    // The take-over human's pattern, made of this pattern's class when it has none or
    // one of another class; null without a human.
    PatternBehaviour* SameKindOn(HumanBehaviour* human) const;
    // Ends the bout of the combat component wParam names (one whose object is active, with
    // `activeOnly`) when its fighter has a hiding spot: that spot, to run from; else null.
    static HideAndSeekBehaviour* EndBout(Var wParam, bool activeOnly);
    // The human a message parameter names: a human, or a hiding spot whose agent's
    // destination human is meant.
    static HumanBehaviour* TakeOverHuman(Var wParam);
};
