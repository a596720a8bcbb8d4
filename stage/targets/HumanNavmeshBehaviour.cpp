/*
 * Runs a human, or a copy standing in for it, across the nav mesh to the place of another human.
 * ON sets the destination and target, Tick then keeps the carried body at the agent's feet, and
 * Arrive hands life and pattern to the target, shows it and clears up the runner. Set the copy
 * with SetDupulication before the first Tick that should move it, otherwise the human itself is
 * carried. Deactivating the object in mid-run also ends in Arrive, and the `arriving` flag stops
 * the two from nesting.
 */
#include "stage/targets/HumanNavmeshBehaviour.h"

#include "framework/components/AnimatorBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "stage/weapons/BulletBehaviour.h"

#include <limits>
#include <numbers>

namespace {

constexpr const char* runningController = "AnimatorController/HumanAnimatorController";
constexpr float degrees = 57.29578f;
// Arrival distance in agent radii: a radius of 0.5 ends the run within 1.5 units of the
// destination.
constexpr float arrivalRadii = 3.0f;

}  // namespace

void HumanNavmeshBehaviour::OnCreated() {
    if (m_transform) return;
    NavmeshBehaviour::OnCreated();
    // A human set in the content wins; otherwise the nearest one upwards is taken, inactive ones
    // included. Set then lets that human find this agent.
    if (!m_human) m_human = GetComponentInParent<HumanBehaviour>(true);
    if (HumanBehaviour* human = m_human.Get()) human->Set(this);
    m_runtimeAnimatorController = Resources::Load<AnimatorController>(runningController);
}

void HumanNavmeshBehaviour::OnBegin() {
    NavmeshBehaviour::OnBegin();
    // Gives the first Tick a real starting point, so its step is not measured from a stale
    // position.
    prePosition = GetPosition();
}

void HumanNavmeshBehaviour::ON(HumanBehaviour* target, HumanBehaviour* human, bool allowAnimatorChange) {
    if (!target) return;
    NavmeshBehaviour::ON(target->Transform()->position());
    // The argument just chooses whose animator runs; m_human stays unchanged.
    if (!human) human = m_human.Get();
    if (AnimatorBehaviour* animator = human ? human->Animator() : nullptr) {
        if (animator->GetRuntimeAnimatorController() != m_runtimeAnimatorController.Get() && allowAnimatorChange)
            animator->Set(m_runtimeAnimatorController.Get());
        animator->Play("Run");
    }
    m_target = target;
    // Marks the run as open, so that a deactivation before arrival completes it.
    isArrive = false;
}

void HumanNavmeshBehaviour::SetDupulication(GameObject* dupulication) {
    if (dupulication) m_dupulication = &dupulication->transform();
}

void HumanNavmeshBehaviour::SetSpeed(float value) {
    if (NavMeshAgent* agent = Agent()) agent->speed = value;
}

void HumanNavmeshBehaviour::SetCallback(const Callback& func, Var wParam, Var lParam) {
    // An empty callback is ignored and the earlier one stays set.
    if (func) callback.Set(func, wParam, lParam);
}

bool HumanNavmeshBehaviour::IsMove() const {
    const NavMeshAgent* agent = Agent();
    return gameObject().activeInHierarchy() && agent && agent->enabled() && !agent->isStopped;
}

Vector3 HumanNavmeshBehaviour::GetDestination() const {
    if (NavMeshAgent* agent = Agent()) return agent->destination();
    // No finite position is near infinity, so a missing agent cannot look like one at its
    // destination.
    return Vector3(std::numeric_limits<float>::infinity());
}

void HumanNavmeshBehaviour::Tick() {
    ::Transform* carried = m_dupulication.Get();
    if (!carried && m_human) carried = m_human->Transform();
    NavMeshAgent* agent = Agent();
    if (!carried || !m_target || !agent) return;
    ::Transform* self = Transform();
    const Vector3 position = self->position();
    // Goes down by half the scaled agent height: a height of 2 with a y scale of 1.5 puts the feet
    // 1.5 below the agent's position.
    const Vector3 feet = position - Vector3(0.0f, agent->height * 0.5f * static_cast<Vector3>(self->localScale).y, 0.0f);
    carried->SetPosition(feet);
    // A disabled or stopped agent counts as arrived too, so the target still gets its handover.
    if (!agent->isActiveAndEnabled() || agent->isStopped ||
        glm::distance(feet, agent->destination()) < arrivalRadii * agent->radius) {
        Arrive();
        return;
    }
    const Vector3 moved = position - prePosition;
    // Steps shorter than 0.00001 or purely vertical give no usable heading, so the body keeps its
    // last one.
    if (glm::dot(moved, moved) >= 1e-10f && (moved.x != 0.0f || moved.z != 0.0f)) {
        const float angle = LibraryBase::GetAngle(Vector2(moved.x, moved.z));
        carried->localRotation = Rotation::Euler(Vector3(0.0f, (std::numbers::pi_v<float> / 2.0f - angle) * degrees, 0.0f));
    }
    prePosition = position;
}

void HumanNavmeshBehaviour::Arrive() {
    // The deactivations below can lead back here through OnDeactivated; the flag makes the
    // handover happen once.
    if (arriving) return;
    arriving = true;
    NavmeshBehaviour::Arrive();
    HumanBehaviour* human = m_human.Get();
    HumanBehaviour* target = m_target.Get();
    GameObject* body = m_dupulication ? &m_dupulication->gameObject() : nullptr;
    HumanBehaviour* runner = body ? body->GetComponentInChildren<HumanBehaviour>(true) : nullptr;
    // The target takes the runner's life and pattern before it is activated, so it appears with
    // the damage taken on the way.
    if (target && body) {
        if (runner) {
            target->fLife = runner->fLife;
            target->fLifeMax = runner->fLifeMax;
            if (PatternBehaviour* source = runner->Pattern())
                if (PatternBehaviour* pattern = target->Pattern()) pattern->CopyPropertys(source);
        }
        if (HideAndSeekBehaviour* spot = target->Hideseek()) spot->Charging();
        if (target->IsHidePosition()) {
            const HumanLifeBehaviour* bar = runner ? runner->GetLifebar() : nullptr;
            // Without a runner's bar the time is 0, which lets the bar hide itself on its next
            // tick.
            target->LifeBar(true, bar ? bar->GetInactiveTime() : 0.0f);
            target->LifeUpdate();
        } else {
            target->LifeBar(false);
        }
        target->gameObject().SetActive(true);
        m_target.Reset();
    } else if (human && !human->IsOrigin()) {
        // With no target and body to hand over to, a running copy writes its life back to its
        // origin.
        human->Origin()->fLife = human->fLife;
        human->Origin()->fLifeMax = human->fLifeMax;
    }
    if (body) {
        if (human) human->gameObject().SetActive(false);
        // A runner that died on the way stays in the level as a ragdoll; any other copy is
        // destroyed.
        if (!runner || !runner->IsRagdoll()) LibraryBase::Destroy(body);
    } else if (human) {
        human->gameObject().SetActive(false);
        human->Restore();
    }
    Stop();
    if (callback.Is()) {
        // Copied and cleared before the call, so it fires once and a callback set from inside it
        // is kept.
        tagCallback arrived = callback;
        callback.Reset();
        arrived.Call();
    }
    isArrive = true;
    arriving = false;
}

void HumanNavmeshBehaviour::Stop() {
    NavmeshBehaviour::Stop();
    if (HumanBehaviour* human = m_human.Get(); human && !human->IsOrigin())
        if (AnimatorBehaviour* animator = human->Animator()) animator->Set(nullptr);
    gameObject().SetActive(false);
    // Cleared after the deactivation, because OnDeactivated may run Arrive, which still needs the
    // target.
    m_target.Reset();
}

void HumanNavmeshBehaviour::OnDeactivated() {
    if (BulletBehaviour::Is() || !enabled() || arriving) return;
    // A run cut short is completed here, so the target is shown and the life is not lost; then the
    // agent returns to its recorded pose.
    if (!isArrive) Arrive();
    if (m_human) {
        ::Transform* self = Transform();
        self->SetPosition(origin_transform.position);
        self->SetRotation(origin_transform.rotation);
    }
}

REGISTER_COMPONENT(HumanNavmeshBehaviour, NavmeshBehaviour, FIELD(HumanNavmeshBehaviour, m_human));
