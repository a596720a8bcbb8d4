/*
 * Ties a curtain to its group: OnBegin gives itself to each listed target, and a target that is
 * hit then reports back through OnHit, which shrinks the list until the animation is due.
 */
#include "modes/minigames/shrink/ShrinkCurtain.h"

#include "modes/minigames/shrink/ShrinkTarget.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Minigame::Shrink {

void ShrinkCurtain::OnCreated() { m_animator = gameObject().GetComponentInChildren<Animator>(true); }

void ShrinkCurtain::OnBegin() {
    for (const Ref<ShrinkTarget>& target : Targets)
        if (ShrinkTarget* listed = target.Get()) listed->Set(this);
}

void ShrinkCurtain::OnHit(ShrinkTarget* target) {
    if (!target) return;
    // A target not in the list ends here before the empty test, so a late report to an emptied
    // list cannot play the action again.
    if (std::erase(Targets, Ref<ShrinkTarget>(target)) == 0 || !Targets.empty()) return;
    if (Animator* animator = m_animator.Get()) animator->Play("Action");
}

}  // namespace Minigame::Shrink

static const bool registeredShrinkCurtain [[maybe_unused]] = ComponentRegistry::Register<Minigame::Shrink::ShrinkCurtain>(
    "Minigame.Shrink.ShrinkCurtain", "Behaviour", {FIELD(Minigame::Shrink::ShrinkCurtain, Targets)});
