/*
 * Keeps the shared list of targets and carries out the common part of a hit. A target enters the
 * list when it begins and leaves it when it is destroyed; GetLifeTargets counts over that list. A
 * hit on a living target releases its effects, adds the score, settles the life flag and then
 * ticks the counters, while a hit on a dead one only ticks TargetCounter and reports false.
 */
#include "stage/targets/TargetBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/Unduplication.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "modes/tournament/TournamentTargetCounter.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/TargetCounter.h"
#include "stage/level/StageBehaviour.h"

#include <algorithm>

namespace {

// The list is static and so outlives any one scene; this callback is what RunReset gets to empty
// it.
const bool reset = RunReset::Register([] { TargetBehaviour::Targets.clear(); });

// Whether a particle system sits on an object above this one.
bool UnderAnotherSystem(const GameObject& object) {
    // The walk starts at the parent, so an object's own system does not count. With a system on A
    // and another on its child B, B is skipped and A, with none above it, is copied.
    for (const ::Transform* at = object.transform().parent(); at; at = at->parent())
        if (at->gameObject().GetComponent<ParticleSystem>()) return true;
    return false;
}

// Copies the target's outermost effects to the scene root where they stand and plays
// them, so that they outlive the target.
void ReleaseEffects(const TargetBehaviour& target) {
    for (ParticleSystem* system : target.gameObject().GetComponentsInChildren<ParticleSystem>()) {
        const GameObject& source = system->gameObject();
        if (UnderAnotherSystem(source) || source.GetComponent<Unduplication>()) continue;
        ::Transform* copy = LibraryBase::Create(&source);
        if (!copy) continue;
        copy->SetPosition(source.transform().position());
        copy->localScale = Vector3(1.0f);
        if (ParticleSystem* played = copy->gameObject().GetComponentInChildren<ParticleSystem>()) played->Play();
    }
}

}  // namespace

void TargetBehaviour::OnCreated() { TransformBehaviour::OnCreated(); }

void TargetBehaviour::OnBegin() {
    // A target that is already listed is not added again, so GetLifeTargets counts it once.
    if (std::find(Targets.begin(), Targets.end(), Ref<TargetBehaviour>(this)) == Targets.end()) Targets.emplace_back(this);
}

void TargetBehaviour::OnDestroyed() {
    // Entries whose reference has gone empty are swept out along with this one.
    std::erase_if(Targets, [this](const Ref<TargetBehaviour>& target) { return target.Raw() == this || !target; });
}

bool TargetBehaviour::IsActive() { return gameObject().activeInHierarchy(); }

void TargetBehaviour::OnPuase() {
    if (enabled()) SetEnabled(false);
}

bool TargetBehaviour::OnHit(RaycastHit, bool unlife) {
    if (!IsLife()) {
        TargetCounter::OnHit();
        return false;
    }
    ReleaseEffects(*this);
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->OnScore(Score);
    // The flag survives a hit with `unlife` only when all three combat conditions hold. It falls
    // before the counters tick, so with the base IsLife a count taken from there on leaves this
    // target out.
    if (unlife && !(ABTest::Combat && allowCombat && CGame::AllowCombat())) isLife = false;
    if (CGame::IsTournament()) TournamentTargetCounter::OnHit();
    TargetCounter::OnHit();
    return true;
}

Vector3 TargetBehaviour::GetPosition() { return gameObject().transform().position(); }

void TargetBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

int TargetBehaviour::GetLifeTargets() {
    return static_cast<int>(std::count_if(Targets.begin(), Targets.end(), [](const Ref<TargetBehaviour>& target) {
        // The reference is tested first because the two calls after it need a live object.
        return target && target->IsLife() && target->IsActive();
    }));
}

REGISTER_COMPONENT(TargetBehaviour, TransformBehaviour, FIELD(TargetBehaviour, isLife), FIELD(TargetBehaviour, Score),
                   FIELD(TargetBehaviour, allowCombat));
