/*
 * Gives the attack patterns their shared steps: start a bout, end it, send a runner off, and find
 * or make the matching pattern on the human who takes over. The steps pass work on through the
 * message queue, with components boxed as Ref values in a Var, so the receiving side checks the
 * boxed type and then the pointer before using it. A null result means that the step did not
 * happen, and callers stop there.
 */
#include "stage/targets/PatternBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/WildBalanceController.h"

namespace {
constexpr float defaultCombatTime = 3.0f;
constexpr float hitPause = 1.0f;
}  // namespace

void PatternBehaviour::OnCreated() {
    // A set m_transform marks creation as done, so Human() can force it early and a later call
    // changes nothing.
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    m_humanbehaviour = GetComponent<HumanBehaviour>();
}

HumanBehaviour* PatternBehaviour::Human() {
    if (!m_transform) OnCreated();
    return m_humanbehaviour.Get();
}

float PatternBehaviour::GetCombatTime() {
    const WildBalanceController* balance = WildBalanceController::Get();
    if (!balance) return defaultCombatTime;
    if (!ABTest::CombatUpgrade) return balance->AB2_EnemyAttackTime;
    // The division is between integers, so the time grows once per five levels: level index 12
    // gives 12 / 5 = 2, hence the default plus two times EnemyAttackTimeUpPerThema.
    return balance->DefaultEnemyAttackTime +
           balance->EnemyAttackTimeUpPerThema * static_cast<float>(GameBehaviour::GetLevelIndex(true) / 5);
}

PatternBehaviour* PatternBehaviour::AddSameKind(GameObject& object) const {
    // The class is chosen by its registered name, so a derived pattern adds its own class and not
    // this base.
    return dynamic_cast<PatternBehaviour*>(object.AddComponent(ComponentRegistry::NameOf(*this)));
}

std::string PatternBehaviour::ToString() const { return name() + " (" + ComponentRegistry::NameOf(*this) + ")"; }

CombatBehaviour* PatternBehaviour::BeginFight(HumanBehaviour* human, float firstShot, bool hitReaction) {
    CombatBehaviour* combat = human ? human->OnCombat() : nullptr;
    if (!combat) return nullptr;
    if (hitReaction)
        if (HumanBehaviour* fighter = combat->Human())
            MessageQueue::Skip(Callback(fighter, &HumanBehaviour::funcHitMotion));
    MessageQueue::ON(Callback(combat, &CombatBehaviour::funcFire), {}, {}, firstShot);
    return combat;
}

HumanBehaviour* PatternBehaviour::RunAway(bool useDupulication, bool isHit) {
    HumanBehaviour* human = Human();
    HideAndSeekBehaviour* spot = human ? human->Hideseek() : nullptr;
    HumanBehaviour* runner = spot ? spot->ON(useDupulication, isHit) : nullptr;
    if (!runner || !isHit) return runner;
    if (HumanNavmeshBehaviour* agent = runner->Agent(true)) {
        if (NavMeshAgent* navigation = agent->Agent()) {
            // Read before it is zeroed: the queued message carries this value back to the agent
            // after hitPause.
            const float speed = navigation->speed;
            navigation->speed = 0.0f;
            MessageQueue::ON(Callback(agent, &NavmeshBehaviour::funcSetSpeed), Var::Box(speed), {}, hitPause);
        }
    }
    // The same pause as for the speed, so the Run flag and the movement start together.
    if (AnimatorBehaviour* animator = runner->Animator())
        MessageQueue::ON(Callback(animator, &AnimatorBehaviour::funcBool), Var::Box(std::string("Run")),
                         Var::Box(true), hitPause);
    return runner;
}

PatternBehaviour* PatternBehaviour::SameKindOn(HumanBehaviour* human) const {
    if (!human) return nullptr;
    PatternBehaviour* pattern = human->Pattern();
    if (pattern && ComponentRegistry::NameOf(*pattern) == ComponentRegistry::NameOf(*this)) return pattern;
    PatternBehaviour* added = AddSameKind(human->gameObject());
    // The human must point at the new pattern, or the next Pattern() lookup would not lead to it.
    if (added) human->m_pattern = added;
    return added;
}

HideAndSeekBehaviour* PatternBehaviour::EndBout(Var wParam, bool activeOnly) {
    if (!wParam.Is<Ref<CombatBehaviour>>()) return nullptr;
    CombatBehaviour* combat = wParam.As<Ref<CombatBehaviour>>().Get();
    if (!combat || (activeOnly && !combat->gameObject().activeInHierarchy())) return nullptr;
    HumanBehaviour* fighter = combat->Human();
    HideAndSeekBehaviour* spot = fighter ? fighter->Hideseek() : nullptr;
    // Without a hiding spot nothing has been touched yet, so the bout goes on.
    if (!spot) return nullptr;
    // Cleared only while it still names this component; a reference to another bout is kept.
    if (fighter->m_combatbehaviour.Raw() == combat) fighter->m_combatbehaviour.Reset();
    combat->SetEnabled(false);
    LibraryBase::Destroy(combat);
    return spot;
}

HumanBehaviour* PatternBehaviour::TakeOverHuman(Var wParam) {
    if (wParam.Is<Ref<HumanBehaviour>>()) return wParam.As<Ref<HumanBehaviour>>().Get();
    // A spot is resolved late, through its agent, so the answer is the target at the time of this
    // call.
    if (wParam.Is<Ref<HideAndSeekBehaviour>>())
        if (HideAndSeekBehaviour* spot = wParam.As<Ref<HideAndSeekBehaviour>>().Get())
            if (HumanNavmeshBehaviour* agent = spot->Agent(true)) return agent->Target();
    return nullptr;
}

REGISTER_COMPONENT(PatternBehaviour, TransformBehaviour);
