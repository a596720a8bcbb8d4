/*
 * Alerts soldiers after a shot in two steps. OnHit() picks them by state, pattern and distance and
 * queues one message for each; funcCombat() receives it later, checks the human again and starts
 * the pattern. The queue lies between the two, so a soldier may have died or joined combat before
 * its alert arrives.
 */
#include "stage/targets/CombatController.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "stage/targets/DifficultController.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/PatternBehaviour.h"

#include <algorithm>

void CombatController::OnCreated() {
    if (!This) Publish(this);
    TransformBehaviour::OnCreated();
}

void CombatController::OnDestroyed() {
    Withdraw(this);
    TransformBehaviour::OnDestroyed();
}

int CombatController::AlertChance(float distance) {
    if (distance <= certainRange) return 100;
    // With a weight of 1, 12.7 m gives 12 because the fraction is cut off, and 50 m is held at 35.
    return static_cast<int>(std::clamp(distance * DifficultController::GetRaidRangeWeight(), 0.0f, maxChance));
}

void CombatController::OnHit(Vector3 point) {
    const Callback combat(this, &CombatController::funcCombat);
    for (const Ref<HumanBehaviour>& entry : HumanBehaviour::Humans) {
        HumanBehaviour* human = entry.Get();
        if (!human || !human->IsLife() || !human->allowCombat || !human->IsActive() || human->IsCombat()) continue;
        // A human without a pattern passes this test but is turned away in funcCombat().
        if (PatternBehaviour* pattern = human->Pattern(); pattern && !pattern->IsCounterFire()) continue;
        const float distance = glm::distance(human->Transform()->position(), point);
        // No draw for the near ones, so the far ones' draws do not depend on them.
        const bool alerted = distance <= certainRange || LibraryBase::Random(AlertChance(distance));
        if (!alerted) continue;
        const Var target = Var::Box(Ref<HumanBehaviour>(human));
        // A second shot before delivery finds the waiting message and adds no other for the same
        // human.
        if (!MessageQueue::Is(combat, target)) MessageQueue::Skip(combat, target, {}, 0.0f, 1);
    }
}

void CombatController::funcCombat(Var wParam, Var) {
    if (!wParam.Is<Ref<HumanBehaviour>>()) return;
    HumanBehaviour* human = wParam.As<Ref<HumanBehaviour>>().Get();
    if (!human || !human->IsActive() || !human->IsLife() || human->IsCombat()) return;
    PatternBehaviour* pattern = human->Pattern();
    if (!pattern) return;
    // For a copy the pattern of its origin is started, not its own; if the origin has none,
    // nothing happens.
    if (HumanBehaviour* origin = human->Origin()) {
        if (PatternBehaviour* source = origin->Pattern()) source->ON(false);
        return;
    }
    pattern->ON(false);
}

REGISTER_COMPONENT(CombatController, TransformBehaviour);
