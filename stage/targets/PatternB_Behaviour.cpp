/*
 * Counts a delay down in Tick and calls ON(false) when it runs out, while a hit comes in through
 * the same ON with true. ON picks between a bout in place and a run to another spot. The end of a
 * bout is queued as funcHideandseek, which starts the run, and funcAfterAction then either makes
 * the destination human fight or copies settings and timer to its pattern. delay and delay_latest
 * belong together: the seconds left, and the moment up to which they are counted.
 */
#include "stage/targets/PatternB_Behaviour.h"

#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"

namespace {
constexpr float guardSeconds = 0.5f;
}

void PatternB_Behaviour::OnCreated() {
    if (m_transform) return;
    PatternBehaviour::OnCreated();
    delay = fBeforeDelay;
    delay_latest = Time::time;
}

void PatternB_Behaviour::SetDelay(float value) {
    // Creation has to come first: an OnCreated run later would put fBeforeDelay over the value.
    if (!m_transform) OnCreated();
    delay = value;
}

bool PatternB_Behaviour::Fights(bool isHit) const {
    return n공격_여부 == 공격_여부::선공 || (n공격_여부 == 공격_여부::후공 && isHit);
}

void PatternB_Behaviour::ON(bool isHit) {
    HumanBehaviour* human = Human();
    if (!human || !human->IsLife() || Time::time - fSince <= guardSeconds) return;
    if (Fights(isHit) && (n공격_순서 == 공격_순서::NOTHING || n공격_순서 == 공격_순서::이동전)) {
        if (MessageQueue::Is(Callback(this, &PatternB_Behaviour::funcHideandseek))) {
            // A bout is under way and its end is already planned.
        } else if (!human->IsCombat()) {
            CombatBehaviour* combat = BeginFight(human, 1.0f, isHit);
            HumanBehaviour* fighter = combat ? combat->Human() : nullptr;
            if (fighter && fighter->Pattern() && human->Pattern()) {
                if (auto* pattern = dynamic_cast<PatternB_Behaviour*>(SameKindOn(fighter))) {
                    if (pattern != this) pattern->CopyPropertys(this);
                    // The countdown spans the bout and the pause after it: with a combat time of 3
                    // and fAfterDelay 10 it starts at 13.
                    pattern->SetDelay(GetCombatTime() + pattern->fAfterDelay);
                    MessageQueue::ON(Callback(pattern, &PatternB_Behaviour::funcHideandseek),
                                     Var::Box(Ref<CombatBehaviour>(combat)), Var::Box(isHit), GetCombatTime());
                }
            }
        } else {
            // Already fighting with no end queued on this pattern: the end is handled now instead
            // of after the combat time.
            funcHideandseek(Var::Box(Ref<CombatBehaviour>(human->Combat())), Var::Box(isHit));
            human->Fire();
        }
    } else if (human->Hideseek() && human->IsOrigin() && !human->IsMove()) {
        if (HumanBehaviour* runner = RunAway(true, isHit))
            if (HumanNavmeshBehaviour* agent = runner->Agent(true))
                agent->SetCallback(Callback(this, &PatternB_Behaviour::funcAfterAction),
                                   Var::Box(Ref<HumanBehaviour>(agent->Target())), Var::Box(isHit));
    }
    // Set even when neither branch acted, so such a call also holds off the next one for half a
    // second.
    fSince = Time::time;
}

// Time not yet counted is dropped here instead of being taken off the delay.
void PatternB_Behaviour::OnActive() { delay_latest = Time::time; }

void PatternB_Behaviour::CopyPropertys(PatternBehaviour* source) {
    auto* same = dynamic_cast<PatternB_Behaviour*>(source);
    if (!same) return;
    fBeforeDelay = same->fBeforeDelay;
    fAfterDelay = same->fAfterDelay;
    // SetDelay may create the component, which sets delay_latest to the current time, so
    // delay_latest is copied after it.
    SetDelay(same->delay);
    delay_latest = same->delay_latest;
    n공격_여부 = same->n공격_여부;
    n공격_순서 = same->n공격_순서;
}

void PatternB_Behaviour::funcHideandseek(Var wParam, Var lParam) {
    HideAndSeekBehaviour* spot = EndBout(wParam, true);
    if (!spot) return;
    MessageQueue::Skip(Callback(spot, &HideAndSeekBehaviour::funcON));
    MessageQueue::Skip(Callback(this, &PatternB_Behaviour::funcAfterAction), Var::Box(Ref<HideAndSeekBehaviour>(spot)),
                       lParam);
}

void PatternB_Behaviour::funcAfterAction(Var wParam, Var lParam) {
    const bool isHit = lParam.Is<bool>() && lParam.As<bool>();
    HumanBehaviour* takeOver = TakeOverHuman(wParam);
    if (Fights(isHit) && n공격_순서 == 공격_순서::이동후) {
        funcAfterFire(Var::Box(Ref<HumanBehaviour>(takeOver)), {});
        return;
    }
    if (auto* pattern = dynamic_cast<PatternB_Behaviour*>(SameKindOn(takeOver)); pattern && pattern != this)
        pattern->CopyPropertys(this);
}

void PatternB_Behaviour::funcAfterFire(Var wParam, Var) {
    if (!wParam.Is<Ref<HumanBehaviour>>()) return;
    HumanBehaviour* human = wParam.As<Ref<HumanBehaviour>>().Get();
    // BeginFight returns null for a null human, so a take-over that named nobody ends here.
    if (CombatBehaviour* combat = BeginFight(human, 0.5f, false))
        MessageQueue::ON(Callback(combat, &CombatBehaviour::funcDestroy), {}, {}, GetCombatTime());
}

void PatternB_Behaviour::Tick() {
    if (delay <= 0.0f) {
        ON(false);
        // Adding instead of assigning keeps the overshoot: -0.02 plus 10 gives 9.98.
        delay += fAfterDelay;
        return;
    }
    if (Time::time != delay_latest) {
        // A clock that went backwards adds nothing to the delay, yet delay_latest still follows
        // it.
        if (const float elapsed = Time::time - delay_latest; elapsed > 0.0f) delay -= elapsed;
        delay_latest = Time::time;
    }
}

REGISTER_COMPONENT(PatternB_Behaviour, PatternBehaviour, FIELD(PatternB_Behaviour, fBeforeDelay),
                   FIELD(PatternB_Behaviour, fAfterDelay), FIELD(PatternB_Behaviour, n공격_여부),
                   FIELD(PatternB_Behaviour, n공격_순서));
