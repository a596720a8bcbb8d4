/*
 * Carries a counted hit on a gallery target through to its results: the base class handles the hit
 * first, then the object is switched off, the curtain is told, and last the stage is asked whether
 * the gallery is won.
 */
#include "modes/minigames/shrink/ShrinkTarget.h"

#include "modes/minigames/shrink/ShrinkCurtain.h"
#include "modes/minigames/shrink/ShrinkStageBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/aim/PlayerController.h"

#include <string>

namespace Minigame::Shrink {

void ShrinkTarget::OnCreated() {
    if (m_transform) return;
    TargetBehaviour::OnCreated();
    m_rigidbody = gameObject().GetComponentInChildren<::Rigidbody>(true);
}

void ShrinkTarget::Set(ShrinkCurtain* curtain) {
    if (curtain) m_curtain = curtain;
}

void ShrinkTarget::OnActivated() {
    // The text is written only here, so a Score changed while the target is active shows at its
    // next activation.
    if (Text* score = m_score.Get()) score->text = std::to_string(Score);
}

bool ShrinkTarget::OnHit(RaycastHit hit) {
    if (!TargetBehaviour::OnHit(hit, true)) return false;
    gameObject().SetActive(false);
    if (ShrinkCurtain* curtain = m_curtain.Get()) curtain->OnHit(this);
    // The object is already inactive here, and the search is told to include inactive ones.
    ShrinkStageBehaviour* stage = gameObject().GetComponentInParent<ShrinkStageBehaviour>(true);
    if (stage && stage->IsSuccess()) PlayerController::ClearCheck();
    return true;
}

}  // namespace Minigame::Shrink

static const bool registeredShrinkTarget [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::Shrink::ShrinkTarget>("Minigame.Shrink.ShrinkTarget", "TargetBehaviour",
                                                               {FIELD(Minigame::Shrink::ShrinkTarget, m_score)});
