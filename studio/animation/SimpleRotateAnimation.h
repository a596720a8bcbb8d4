#pragma once
// Spins an object's local Euler angles at RotateSpeeds (for AnimTime, 0 = for ever)
// or turns them from initAngles to given angles; also offers a static turn of any
// transform to a rotation, run on a caller's component.

#include "platform/core/Math.h"
#include "studio/animation/SimpleAnimation.h"

#include <optional>

class SimpleRotateAnimation : public SimpleAnimation {
public:
    Vector3 RotateSpeeds{0.0f};   // degrees per second about x, y and z

    using SimpleAnimation::StartAnimation;
    void Init(Vector3 initAngles, Vector3 rotateSpeeds);
    // Turns from initAngles to endAngles over AnimTime, axis by axis, without wrapping.
    void StartAnimation(Vector3 endAngles, std::function<void()> endAction = {});

    static void StartRotate(Behaviour& executor, Ref<Transform> target, RoutineHandle& subRoutine, Quaternion destRot,
                            float maxTime, std::optional<AnimationCurve> curve = std::nullopt,
                            std::function<void()> endAction = {});
    static ::Routine RotateRoutine(Ref<Transform> target, Quaternion destRot, float maxTime,
                                   std::optional<AnimationCurve> curve, std::function<void()> endAction);

protected:
    void OnCreated() override;
    ::Routine AnimateRoutine(bool reverse, std::function<void()> endAction) override;

private:
    // A spin without endAngles, a turn with them.
    ::Routine RotateRun(std::optional<Vector3> endAngles, std::function<void()> endAction);

    Vector3 initAngles{0.0f};
};
