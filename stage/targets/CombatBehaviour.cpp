/*
 * Runs a human's side of a gunfight on one countdown, delay: when it runs out, Tick() either fires
 * or tries to send the human to another hiding spot. Fire() counts wide shots in nHitPhase, and a
 * move is tried only while that count is above zero. Relocate() removes the component once a
 * runner has set off, while Destroy() first hands a copy's life, and if needed its pattern, to its
 * origin. OnDestroyed() clears the references that still point here.
 */
#include "stage/targets/CombatBehaviour.h"

#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "meta/outcome/ViewFailed.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/LAYER.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/PatternBehaviour.h"

#include <numbers>

namespace {

constexpr const char* fightingController = "Animators/Wild_Enemy_Animation";
constexpr int aimedChance = 30;
constexpr int relocateChance = 65;
constexpr float relocateAfter = 5.0f;
constexpr float bossExtraAfter = 1.5f;
constexpr int bossExtraChance = 5;
constexpr float degrees = 57.29578f;

}  // namespace

void CombatBehaviour::OnCreated() {
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    m_animator = GetComponentInChildren<AnimatorBehaviour>();
    m_human = GetComponentInChildren<HumanBehaviour>();
    delay = LibraryBase::Random(1.0f, 3.0f);
    fSince = Time::time;
}

// Creates the component's caches on demand, so it can be asked before the normal creation call has
// come.
HumanBehaviour* CombatBehaviour::Human() {
    if (!m_transform) OnCreated();
    return m_human.Get();
}

void CombatBehaviour::OnBegin() {
    ::Transform* self = Transform();
    if (CameraBehaviour* rig = FrameworkBase::Camera()) {
        const Vector3 to = rig->Transform()->position() - self->position();
        // Height is left out, so the fighter turns about the vertical axis without tilting. With
        // the camera exactly above or below there is no direction to face and the rotation stays
        // as it is.
        if (to.x != 0.0f || to.z != 0.0f) {
            const float angle = LibraryBase::GetAngle(Vector2(to.x, to.z));
            self->localRotation = Rotation::Euler(Vector3(0.0f, (std::numbers::pi_v<float> / 2.0f - angle) * degrees, 0.0f));
        }
    }
    if (AnimatorBehaviour* animator = m_animator.Get()) {
        // The controller goes in before the flag, since Shot_Stand is meant for the fighting
        // animations.
        animator->Set(Resources::Load<AnimatorController>(fightingController));
        animator->Bool("Shot_Stand", true);
    }
    if (HumanBehaviour* human = m_human.Get()) {
        if (GameObject* gun = human->Gun()) gun->SetActive(true);
        human->LifeUpdate();
    }
}

void CombatBehaviour::Tick() {
    HumanBehaviour* human = m_human.Get();
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
    } else if (gameObject().layer != LAYER::UNRENDER) {
        const bool boss = human && human->boss;
        delay = boss ? LibraryBase::Random(0.35f, 0.5f) : LibraryBase::Random(3.0f, 5.0f);
        // The conditions run left to right: with nHitPhase at 0 no chance is drawn and the fighter
        // shoots. A move also needs more than 5 s since creation.
        if (nHitPhase >= 1 && LibraryBase::Random(relocateChance) && human && human->Hideseek() &&
            Time::time - fSince > relocateAfter) {
            // After a successful move this component is already marked for removal, so the rest of
            // the frame is skipped. A failed move uses up the turn: no shot is fired and the new
            // delay runs.
            if (Relocate()) return;
        } else {
            Fire();
        }
    }
    // This draw is made every frame, apart from delay: at 60 frames a second, 5 % gives a boss
    // about three extra wide shots a second, starting 1.5 s after creation.
    if (human && Time::time - fSince > bossExtraAfter && human->IsLife() && human->boss &&
        LibraryBase::Random(bossExtraChance))
        human->MissFire();
}

// Needs a human with a hiding spot; Tick() checks both before calling.
bool CombatBehaviour::Relocate() {
    HumanBehaviour* human = m_human.Get();
    HumanBehaviour* runner = human->Hideseek()->ON(false, false);
    if (!runner) return false;
    if (human->boss) {
        EffectBase::ON(Transform()->position(), "Effects/BossSmoke");
        // The message is addressed to the human, not to this component, which is destroyed just
        // below.
        MessageQueue::ON(Callback(human, &HumanBehaviour::funcBossHideAndSeek));
    }
    LibraryBase::Destroy(this);
    return true;
}

void CombatBehaviour::Fire() {
    HumanBehaviour* human = m_human.Get();
    if (!human || !human->IsLife() || ViewFailed::Is()) return;
    if (LibraryBase::Random(aimedChance)) {
        human->HitFire();
        nHitPhase = 0;
        return;
    }
    human->MissFire();
    // Wide shots in a row take the count through 1, 2, 3 and back to 0, so right after the fourth
    // one no move is tried.
    if (++nHitPhase >= 4) nHitPhase = 0;
}

void CombatBehaviour::funcFire(Var, Var) {
    HumanBehaviour* human = m_human.Get();
    // The state is tested again here because the human may have died or been switched off after
    // the message was posted.
    if (human && human->IsActive() && human->IsLife()) human->Fire();
}

void CombatBehaviour::Destroy() {
    HumanBehaviour* human = m_human.Get();
    if (HumanBehaviour* origin = human ? human->Origin() : nullptr) {
        // The life is copied before the origin is activated, so it comes back with the damage its
        // copy took.
        origin->fLife = human->fLife;
        origin->fLifeMax = human->fLifeMax;
        origin->gameObject().SetActive(true);
        PatternBehaviour* pattern = human->Pattern();
        // Only an origin that has lost its pattern gets one: a component of the same kind is
        // added, set up and then filled with the copy's values.
        if (!origin->Pattern() && pattern) {
            Log::Info("CombatBehaviour: %s gets the pattern %s back", origin->name().c_str(), pattern->TypeName().c_str());
            if (PatternBehaviour* added = pattern->AddSameKind(origin->gameObject())) {
                origin->PatternInitialize();
                added->CopyPropertys(pattern);
            }
        }
        LibraryBase::Destroy(&human->gameObject());
        if (AnimatorBehaviour* animator = m_animator.Get()) animator->Set(nullptr);
    }
    // A human without an origin fights as itself, so it keeps its object and loses only this
    // component.
    LibraryBase::Destroy(this);
}

void CombatBehaviour::funcDestroy(Var, Var) { Destroy(); }

void CombatBehaviour::funcBossHit(Var, Var) { OnBossHit(); }

void CombatBehaviour::funcHideandseek(Var, Var) {
    HumanBehaviour* human = m_human.Get();
    if (HideAndSeekBehaviour* spot = human ? human->Hideseek() : nullptr) spot->ON(true, false);
}

void CombatBehaviour::funcMove(Var, Var) {
    HumanBehaviour* human = m_human.Get();
    if (HumanNavmeshBehaviour* agent = human ? human->Agent(true) : nullptr) agent->NavmeshBehaviour::ON(Vector3(0.0f));
}

int CombatBehaviour::GetHitVariant() {
    HumanBehaviour* human = m_human.Get();
    if (human && human->boss) return 50;
    switch (nHitPhase) {
        case 0: return 0;
        case 1: return 50;
        case 2: return 80;
        default: return 100;
    }
}

void CombatBehaviour::OnDestroyed() {
    MessageQueue::Cancel(Callback(this, &CombatBehaviour::funcFire));
    if (HumanBehaviour* human = m_human.Get()) {
        human->LifeBar(false);
        // The reference is cleared only if it still names this component; another one set in the
        // meantime must survive.
        if (human->m_combatbehaviour.Raw() == this) human->m_combatbehaviour.Reset();
    }
    if (HumanBehaviour* human = m_human.Get())
        if (HumanBehaviour* origin = human->Origin(); origin && origin->m_combatbehaviour.Raw() == this)
            origin->m_combatbehaviour.Reset();
    TransformBehaviour::OnDestroyed();
}

REGISTER_COMPONENT(CombatBehaviour, TransformBehaviour);
