#pragma once
// Base of the enemy attack patterns: a component on a human that answers hits and
// the arrival of the player's shooting position.

#include "framework/components/TransformBehaviour.h"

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
    [[nodiscard]] virtual bool IsCounterFire() { return true; }
};
