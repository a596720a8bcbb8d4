#pragma once
// A score board of the target-board minigame and the rings that carry its points.
// The board slides along its local z from its hidden place to a shown depth, rests
// 7 s and slides back; its controller raises one board at a time. A hit on a ring
// scores the ring's points, leaves a hit mark, sends the board away after a second
// and brings the controls back a second after the shot. A scored board cannot score
// again until it is raised anew.
//
// Phases: NOTHING (hidden at fStart, component disabled) -> ON -> IN (the slide in)
// -> OUT (the rest, then the slide out) -> NOTHING.

#include "framework/data/tagState.h"
#include "framework/tweens/FadeBehaviour.h"
#include "stage/targets/TargetBehaviour.h"

namespace Minigame::TargetBoard {

// The points of one ring; it sits on the ring's collider.
class TargetBoardScoreRange : public Behaviour {
public:
    int Score = 0;
};

class TargetBoard : public TargetBehaviour {
public:
    Ref<::Transform> m_center;   // set in content: the board's middle, which aim is drawn to
    tagState state;              // the phase, an ACTION
    float fStart = 200.0f;       // local z of the hidden place
    float fEnd = 15.0f;          // local z of the shown place: 15, 50 or 85, drawn at the level start
    float fLerp = 0.0f;          // progress of the current slide, 0..1
    float fSpeed = 1.0f;         // slide progress per second
    float fPow = 2.0f;           // easing power
    float delay = 0.0f;          // seconds before the slide goes on
    Ref<::Transform> hitposition;   // the last hit mark left on the board

    using TargetBehaviour::OnHit;
    // Registers, draws the shown depth, hides the board and rests its frame step.
    void OnBegin() override;
    // True when a ring of a live board in play was hit (see the class comment).
    bool OnHit(RaycastHit hit) override;
    [[nodiscard]] Vector3 GetCenterPosition() override;
    // Aim does not slow down over boards.
    [[nodiscard]] bool IsAim() override { return false; }

    // Raises the board: alive again, progress 0, phase IN, the frame step on.
    void ON();
    // Starts the way back: progress 0 unless already OUT, phase OUT, the frame step on.
    void Out();
    [[nodiscard]] bool IsAction() const { return enabled() || GetAction() != ACTION::NOTHING; }
    [[nodiscard]] ACTION GetAction() const;
    [[nodiscard]] tagState& State() { return state; }
    void SetAction(ACTION action);

protected:
    void Tick() override;
    // Being enabled again removes the last hit mark.
    void OnActivated() override;

private:
    void SetLocalZ(float z);
};

}  // namespace Minigame::TargetBoard
