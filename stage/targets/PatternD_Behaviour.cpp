/*
 * Alternates between waiting and attacking on a countdown kept in Tick. When the wait runs out, ON
 * starts a bout, gives the fighter's pattern the phase and a longer delay, and queues
 * funcCombatDestroy, which brings the remaining delay back and returns to waiting. If the attack
 * phase is still set when the countdown ends, Tick closes the bout itself and restores the soldier
 * behind a copy. The fighter may carry a different pattern D from the one that started the bout,
 * so phase, delay and delay_latest are passed between the two.
 */
#include "stage/targets/PatternD_Behaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/HumanBehaviour.h"

void PatternD_Behaviour::OnCreated() {
    if (m_transform) return;
    PatternBehaviour::OnCreated();
    delay = fBeforeDelay;
    delay_latest = Time::time;
}

void PatternD_Behaviour::SetDelay(float value) {
    // Forces creation first, since OnCreated would otherwise overwrite the value with fBeforeDelay
    // later.
    if (!m_transform) OnCreated();
    delay = value;
}

void PatternD_Behaviour::SetPhase(bool value) {
    if (!m_transform) OnCreated();
    phase = value;
}

void PatternD_Behaviour::Tick() {
    if (delay > 0.0f) {
        if (Time::time != delay_latest) {
            if (const float elapsed = Time::time - delay_latest; elapsed > 0.0f) delay -= elapsed;
            delay_latest = Time::time;
        }
        return;
    }
    if (!phase) {
        // Both are set before ON, which copies the phase to the fighter's pattern; if that pattern
        // is this one, ON's longer delay must be the last one written.
        delay = fAfterDelay;
        phase = true;
        ON(false);
        return;
    }
    HumanBehaviour* human = Human();
    HumanBehaviour* origin = human ? human->Origin() : nullptr;
    if (origin) {
        // The copy's life goes back to the soldier it fought for before the copy goes.
        origin->fLife = human->fLife;
        origin->fLifeMax = human->fLifeMax;
        LibraryBase::Destroy(&human->gameObject());
    } else if (CombatBehaviour* combat = human ? human->Combat() : nullptr) {
        combat->Destroy();
    }
    delay = fBeforeDelay;
    phase = false;
    if (!origin) return;
    if (auto* pattern = dynamic_cast<PatternD_Behaviour*>(origin->Pattern())) {
        pattern->delay_latest = delay_latest;
        pattern->SetPhase(phase);
        pattern->SetDelay(delay);
    }
    // Shown last, so the soldier comes back with life and timer already in place.
    origin->gameObject().SetActive(true);
}

void PatternD_Behaviour::ON(bool) {
    HumanBehaviour* human = Human();
    if (!human) return;
    if (human->IsCombat()) {
        Log::Info("! => %s", ToString().c_str());
        return;
    }
    CombatBehaviour* combat = BeginFight(human, 1.0f, false);
    HumanBehaviour* fighter = combat ? combat->Human() : nullptr;
    auto* pattern = fighter ? dynamic_cast<PatternD_Behaviour*>(fighter->Pattern()) : nullptr;
    if (!pattern) return;
    pattern->delay_latest = delay_latest;
    pattern->SetPhase(phase);
    // With a combat time of 3 and fAfterDelay 5 the fighter starts at 8; when the bout ends, about
    // 5 seconds of pause are left.
    pattern->SetDelay(GetCombatTime() + fAfterDelay);
    MessageQueue::ON(Callback(this, &PatternD_Behaviour::funcCombatDestroy), Var::Box(Ref<PatternD_Behaviour>(pattern)),
                     {}, GetCombatTime());
}

void PatternD_Behaviour::OnActive() { delay_latest = Time::time; }

void PatternD_Behaviour::CopyPropertys(PatternBehaviour* source) {
    auto* same = dynamic_cast<PatternD_Behaviour*>(source);
    if (!same) return;
    fBeforeDelay = same->fBeforeDelay;
    fAfterDelay = same->fAfterDelay;
    delay_latest = same->delay_latest;
    SetDelay(same->delay);
}

void PatternD_Behaviour::funcCombatDestroy(Var wParam, Var) {
    if (!wParam.Is<Ref<PatternD_Behaviour>>()) return;
    PatternD_Behaviour* fighter = wParam.As<Ref<PatternD_Behaviour>>().Get();
    HumanBehaviour* human = Human();
    if (!fighter || !human) return;
    if (auto* pattern = dynamic_cast<PatternD_Behaviour*>(human->Pattern())) {
        // Brings back what is left of the fighter's delay; when both are the same pattern it is
        // already there.
        if (pattern != fighter) pattern->CopyPropertys(fighter);
        // Back to waiting, so the next time the countdown ends it starts a bout instead of closing
        // one.
        pattern->SetPhase(false);
    }
    if (CombatBehaviour* combat = human->Combat()) combat->Destroy();
}

REGISTER_COMPONENT(PatternD_Behaviour, PatternBehaviour, FIELD(PatternD_Behaviour, fBeforeDelay),
                   FIELD(PatternD_Behaviour, fAfterDelay));
