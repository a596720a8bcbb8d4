#pragma once
// Moves an object's local position by DeltaPos over AnimTime from wherever it stands;
// also offers a static move of any transform to a point, run on a caller's component.

#include "platform/core/Math.h"
#include "studio/animation/SimpleAnimation.h"

#include <optional>

class SimpleMoveAnimation : public SimpleAnimation {
public:
    bool MoveToInitPos = false;   // the run ends where the object stands instead of starting there
    Vector3 DeltaPos{0.0f};
    AnimationCurve AnimCurve;

    // Moves `target` to `destPos` over maxTime seconds of scaled time, on `executor`,
    // replacing the routine in the caller's slot.
    static void StartMove(Behaviour& executor, Ref<Transform> target, RoutineHandle& subRoutine, Vector3 destPos,
                          float maxTime, std::optional<AnimationCurve> curve = std::nullopt,
                          std::function<void()> endAction = {});
    static ::Routine MoveRoutine(Ref<Transform> target, Vector3 destPos, float maxTime,
                                 std::optional<AnimationCurve> curve, std::function<void()> endAction);

protected:
    ::Routine AnimateRoutine(bool reverse, std::function<void()> endAction) override;

private:
    Vector3 fromPos{0.0f};
    Vector3 toPos{0.0f};
    Vector3 curDeltaPos{0.0f};
};
