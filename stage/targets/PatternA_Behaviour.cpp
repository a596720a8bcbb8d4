/*
 * Answers a hit on a living human with a bout of fighting, a run, or both, in the order n공격_순서
 * gives. ON either starts a bout and queues funcHideandseek for its end, or sends a runner off and
 * leaves a callback on its navigation agent. Both ways lead to a follow-up that passes the order
 * on to the human at the destination, so the same reaction is ready there.
 */
#include "stage/targets/PatternA_Behaviour.h"

#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"

void PatternA_Behaviour::ON(bool isHit) {
    HumanBehaviour* human = Human();
    if (!isHit || !human || !human->IsLife()) return;
    if (n공격_순서 == 공격_순서::이동전) {
        if (CombatBehaviour* combat = BeginFight(human, 1.0f, true))
            MessageQueue::ON(Callback(this, &PatternA_Behaviour::funcHideandseek), Var::Box(Ref<CombatBehaviour>(combat)),
                             Var::Box(isHit), GetCombatTime());
        return;
    }
    HumanBehaviour* runner = RunAway(true, true);
    if (!runner) return;
    MessageQueue::Skip(Callback(runner, &HumanBehaviour::funcHitMotion));
    HumanNavmeshBehaviour* agent = runner->Agent(true);
    if (!agent) return;
    // The destination human is boxed as the run starts and comes back as wParam when the run ends.
    const Var takeOver = Var::Box(Ref<HumanBehaviour>(agent->Target()));
    // NOTHING and END share the other branch: they run too, but no fight follows.
    if (n공격_순서 == 공격_순서::이동후)
        agent->SetCallback(Callback(this, &PatternA_Behaviour::funcAfterFire), takeOver, Var::Box(isHit));
    else
        agent->SetCallback(Callback(this, &PatternA_Behaviour::funcAfterAction), takeOver, Var::Box(isHit));
}

void PatternA_Behaviour::CopyPropertys(PatternBehaviour* source) {
    if (auto* same = dynamic_cast<PatternA_Behaviour*>(source)) n공격_순서 = same->n공격_순서;
}

void PatternA_Behaviour::funcHideandseek(Var wParam, Var lParam) {
    HideAndSeekBehaviour* spot = EndBout(wParam, false);
    if (!spot) return;
    // The run shows the runner's life bar: the hiding spot reads isHit from lParam.
    MessageQueue::Skip(Callback(spot, &HideAndSeekBehaviour::funcON), wParam, lParam);
    // Queued behind funcON and given the spot, not a human: TakeOverHuman looks up the agent's
    // target only when this message is handled.
    MessageQueue::Skip(Callback(this, &PatternA_Behaviour::funcAfterAction), Var::Box(Ref<HideAndSeekBehaviour>(spot)),
                       lParam);
}

void PatternA_Behaviour::funcAfterFire(Var wParam, Var) {
    if (!wParam.Is<Ref<HumanBehaviour>>()) return;
    HumanBehaviour* human = wParam.As<Ref<HumanBehaviour>>().Get();
    if (!human) return;
    // This bout ends by destroying the combat component after the combat time; no second run
    // follows.
    if (CombatBehaviour* combat = BeginFight(human, 0.5f, false))
        MessageQueue::ON(Callback(combat, &CombatBehaviour::funcDestroy), {}, {}, GetCombatTime());
    HandOver(human);
}

void PatternA_Behaviour::funcAfterAction(Var wParam, Var) { HandOver(TakeOverHuman(wParam)); }

void PatternA_Behaviour::HandOver(HumanBehaviour* human) const {
    if (auto* pattern = dynamic_cast<PatternA_Behaviour*>(SameKindOn(human))) pattern->n공격_순서 = n공격_순서;
}

REGISTER_COMPONENT(PatternA_Behaviour, PatternBehaviour, FIELD(PatternA_Behaviour, n공격_순서));
