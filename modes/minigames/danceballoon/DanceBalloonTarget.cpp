/*
 * Chains the reactions to an accepted hit: push, popup, colour flash and animation. Each part is
 * looked up separately, so a missing one leaves the others working.
 */
#include "modes/minigames/danceballoon/DanceBalloonTarget.h"

#include "modes/minigames/MinigameStageBehaviour.h"
#include "modes/minigames/danceballoon/DanceBalloon.h"
#include "modes/minigames/danceballoon/DanceBalloonHitBack.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

bool DanceBalloonTarget::OnHit(RaycastHit hit) {
    // False is passed where the targets that vanish on a hit pass true, in keeping with a balloon
    // that stays up.
    if (!TargetBehaviour::OnHit(hit, false)) return false;
    // The end is measured from where the pushed object is now: from z 5 with the default distance,
    // to z 7.
    if (DanceBalloonHitBack* push = hitback.Get())
        push->ON(push->transform().position() + Vector3(0.0f, 0.0f, fHitBackDistance));
    Minigame::MinigameStageBehaviour::ScorePopup(hit.point, Score);
    // The flash and the animator are searched upwards, as they may sit on a parent of the object
    // that was hit.
    if (DanceBalloon* balloon = gameObject().GetComponentInParent<DanceBalloon>(true)) balloon->ON();
    if (Animator* animator = gameObject().GetComponentInParent<Animator>(true)) animator->Play("Baloon_Hit");
    return true;
}

REGISTER_COMPONENT(DanceBalloonTarget, TargetBehaviour, FIELD(DanceBalloonTarget, hitback),
                   FIELD(DanceBalloonTarget, fHitBackDistance));
