/*
 * Moves a score board between its hidden and shown depths and settles what a hit on it does. ON
 * and Out set phase and progress and enable the component; Tick then spends the delay first and
 * slides after it. OnHit scores through the ring on the struck collider and starts the way back
 * through Out, so hit and unhit boards leave by the same path.
 */
#include "modes/minigames/targetboard/TargetBoard.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "modes/minigames/MinigameStageBehaviour.h"
#include "modes/minigames/Slide.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/aim/PlayerController.h"
#include "stage/level/StageBehaviour.h"

namespace Minigame::TargetBoard {

void TargetBoard::OnBegin() {
    TargetBehaviour::OnBegin();
    fEnd = 15.0f + 35.0f * static_cast<float>(LibraryBase::Random(0, 2));
    SetLocalZ(fStart);
    Enable(false);
}

void TargetBoard::ON() {
    isLife = true;
    fLerp = 0.0f;
    SetAction(ACTION::IN);
    Enable(true);
}

void TargetBoard::Out() {
    if (GetAction() != ACTION::OUT) fLerp = 0.0f;
    SetAction(ACTION::OUT);
    Enable(true);
}

ACTION TargetBoard::GetAction() const { return ActionOf(state); }

void TargetBoard::SetAction(ACTION action) { SetActionOf(state, action); }

void TargetBoard::Tick() {
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    switch (GetAction()) {
        case ACTION::IN: {
            const SlideStep step = Slide(fLerp, fSpeed, fPow, fStart, fEnd);
            SetLocalZ(step.value);
            if (!step.done) return;
            Enable(false);
            Out();
            delay = 7.0f;
            return;
        }
        case ACTION::OUT: {
            const SlideStep step = Slide(fLerp, fSpeed, fPow, fEnd, fStart);
            SetLocalZ(step.value);
            if (!step.done) return;
            Enable(false);
            // IsAction stays true until the component is off and the phase is NOTHING, and the
            // controller waits for that before it raises a board.
            SetAction(ACTION::NOTHING);
            return;
        }
        case ACTION::NOTHING:
        case ACTION::END: return;
    }
}

void TargetBoard::OnActivated() {
    if (::Transform* mark = hitposition.Get()) LibraryBase::Destroy(&mark->gameObject());
}

bool TargetBoard::OnHit(RaycastHit hit) {
    if (!IsLife()) return false;
    // A board that went back unhit is still alive, so its life alone would not turn away a shot at
    // its hidden place.
    if (!enabled() && GetAction() == ACTION::NOTHING) return false;
    // The mark is made before the ring is looked up, so a hit beside the rings leaves one but
    // scores nothing.
    hitposition = MinigameStageBehaviour::HitMark(transform(), hit.point);
    const Collider* struck = hit.collider.Get();
    const TargetBoardScoreRange* ring = struck ? struck->gameObject().GetComponent<TargetBoardScoreRange>() : nullptr;
    if (!ring) return false;
    StageBehaviour::OnScore(ring->Score);
    isLife = false;
    if (PlayerController* controller = PlayerController::Get())
        MessageQueue::ON(Callback(controller, &PlayerController::funcPlayActive), {}, {}, 1.0f);
    Out();
    // Replaces what is left of the rest: a hit 2 s into the 7 s leaves 1 s to wait, not 5.
    delay = 1.0f;
    MinigameStageBehaviour::ScorePopup(hit.point, ring->Score);
    return true;
}

Vector3 TargetBoard::GetCenterPosition() {
    const ::Transform* center = m_center.Get();
    return center ? center->position() : GetPosition();
}

void TargetBoard::SetLocalZ(float z) {
    ::Transform& own = transform();
    Vector3 position = own.localPosition;
    position.z = z;
    own.localPosition = position;
}

}  // namespace Minigame::TargetBoard

namespace {

using Minigame::TargetBoard::TargetBoard;
using Minigame::TargetBoard::TargetBoardScoreRange;

// fEnd is not among the fields, since OnBegin draws it and would overwrite a value from content.
const bool registeredBoard [[maybe_unused]] = ComponentRegistry::Register<TargetBoard>(
    "Minigame.TargetBoard.TargetBoard", "TargetBehaviour",
    {FIELD(TargetBoard, m_center), FIELD(TargetBoard, fStart), FIELD(TargetBoard, fSpeed), FIELD(TargetBoard, fPow)});
const bool registeredRange [[maybe_unused]] = ComponentRegistry::Register<TargetBoardScoreRange>(
    "Minigame.TargetBoard.TargetBoardScoreRange", "Behaviour", {FIELD(TargetBoardScoreRange, Score)});

}  // namespace
