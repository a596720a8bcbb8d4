#pragma once
// One shooting position of a multi-position level: the spot the avatar runs to and
// stands at (its stand marker, or the position itself), the camera's pose while the
// avatar runs there and at the spot, the avatar's cover side and pose, and the human
// targets to kill there. A position is inactive until the run to it starts, active
// while the avatar runs (its per-frame step tests the arrival), and inactive again
// from the arrival on. The take controller decides when the level moves on.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"
#include "stage/targets/CombineHumanBehaviour.h"

#include <vector>

class MoveCameraBehaviour;
class TakeCameraBehaviour;
class TakePositionBehaviour;
class TargetBehaviour;

class TakeBehaviour : public TransformBehaviour {
public:
    // The horizontal distance from the spot at which the avatar counts as arrived.
    static constexpr float kArrivalDistance = 0.15f;

    SIDE nSide = SIDE::NOTHING;
    POSE nPose = POSE::NOTHING;
    Ref<TakePositionBehaviour> m_take_position;
    Ref<MoveCameraBehaviour> m_movecamera_behaviour;
    Ref<TakeCameraBehaviour> m_takecamera_behaviour;
    std::vector<Ref<TargetBehaviour>> Targets;   // the human targets of this position
    float fActiveSince = 0.0f;                   // game time at which the avatar arrived

    // Once: finds the three markers below (inactive ones included) and hides the
    // position and its stand marker.
    void OnCreated() override;
    // Starts the run of the avatar to this position and shows its targets, their
    // attack patterns on hold until the arrival.
    void ON();
    // The arrival: the avatar in cover on this position's side, the camera placed (the
    // first position) or on its way, the targets' patterns started. Only while the
    // position is active; nothing otherwise.
    void End();
    // The stand marker's world position, else the position's own.
    [[nodiscard]] Vector3 GetPosition();
    // No entry of Targets is a live target; true for an empty list.
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] SIDE Side() const { return nSide; }
    // The camera marker for the sniper view; runs the set-up first when it has not run.
    [[nodiscard]] TakeCameraBehaviour* GetTakeCamera();
    // Some target is a boss, a combined human's boss mark counted.
    [[nodiscard]] bool IsBoss() const;
    // The run ended: the targets' attack patterns are enabled and started (message callback).
    void funcMoveEnd(Var wParam, Var lParam);
    // The end of the camera's move to this position: waits for the pivot's tweens, then
    // puts the raw camera at the avatar's neck while the sniper camera keeps its pose.
    void funcCameraTransitEnd(Var wParam, Var lParam);
    // Every live target may be shot at while it hides.
    void OnHit();
    // Enabled and active: the run to this position is in progress.
    [[nodiscard]] bool IsAction() const;
    void Enable(bool enable = true);
    [[nodiscard]] bool IsCurrent() const;
    // Seconds since the avatar arrived.
    [[nodiscard]] float GetActiveSince() const;

protected:
    // The arrival test, while the run lasts.
    void Tick() override;
};
