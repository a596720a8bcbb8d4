/*
 * Turns a transform to given end angles, onward at a constant speed, or by blending quaternions.
 * StartAnimation with angles and the inherited start both lead to RotateRun, which takes the first
 * way when it has end angles and the second otherwise, beginning from initAngles and not from the
 * present rotation. StartRotate is separate: it runs RotateRoutine on a caller's component and
 * begins from the rotation the target has then.
 */
#include "studio/animation/SimpleRotateAnimation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace {

// Normalised linear blend along the shorter arc, t clamped to 0..1.
Quaternion BlendRotation(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the end changes only which
    // way round the blend goes.
    if (glm::dot(from, to) < 0.0f) to = -to;
    // glm::lerp accepts only factors from 0 to 1 for quaternions, so a curve's overshoot has to be
    // cut off first.
    const Quaternion mixed = glm::lerp(from, to, Mathf::Clamp01(t));
    // A blend of length zero has no direction to normalise, so the end rotation stands in.
    return glm::length(mixed) > 0.0f ? glm::normalize(mixed) : to;
}

}  // namespace

void SimpleRotateAnimation::OnCreated() {
    SimpleAnimation::OnCreated();
    // Taken once, so later runs start from these angles again unless Init replaces them.
    initAngles = transform().localEulerAngles();
}

void SimpleRotateAnimation::Init(Vector3 angles, Vector3 rotateSpeeds) {
    initAngles = angles;
    RotateSpeeds = rotateSpeeds;
}

void SimpleRotateAnimation::StartAnimation(Vector3 endAngles, std::function<void()> endAction) {
    StartRun(RotateRun(endAngles, std::move(endAction)));
}

::Routine SimpleRotateAnimation::AnimateRoutine(bool /*reverse*/, std::function<void()> endAction) {
    // The direction is ignored; without end angles the run follows RotateSpeeds, whose signs
    // decide which way it turns.
    return RotateRun(std::nullopt, std::move(endAction));
}

::Routine SimpleRotateAnimation::RotateRun(std::optional<Vector3> endAngles, std::function<void()> endAction) {
    if (!trans) co_return;
    if (DelayTime != 0.0f) {
        const Vector3 scale = trans->localScale;
        if (HideUntilDelay) trans->localScale = Vector3(0.0f);
        if (UseRealTime) co_await WaitForSecondsRealtime{DelayTime};
        else co_await WaitForSeconds{DelayTime};
        if (!trans) co_return;
        trans->localScale = scale;
    }
    // Read after the delay, so an Init made during the wait still sets where this run starts.
    const Vector3 start = initAngles;
    if (endAngles) {
        for (float t = 0.0f; t < AnimTime; t += FrameTime()) {
            // Each angle is blended as a plain number: from 350 to 10 the halfway value is 180,
            // the long way round.
            trans->SetLocalEulerAngles(start + (*endAngles - start) * Mathf::Clamp01(t / AnimTime));
            co_await WaitForNextFrame{};
            if (!trans) co_return;
        }
        trans->SetLocalEulerAngles(*endAngles);
    } else {
        Vector3 angles = start;
        // An AnimTime of 0 means endless here: the loop never ends by itself, so endAction is not
        // called and Animating stays set. With end angles, 0 jumps to them instead.
        for (float t = 0.0f; AnimTime == 0.0f || t < AnimTime; t += FrameTime()) {
            // The sum is kept in a local and not read back, because Euler angles recovered from a
            // rotation can come back as a different set. At 90 degrees per second a frame of 0.02
            // adds 1.8.
            angles += RotateSpeeds * FrameTime();
            trans->SetLocalEulerAngles(angles);
            co_await WaitForNextFrame{};
            if (!trans) co_return;
        }
    }
    if (endAction) endAction();
    Animating = false;
}

void SimpleRotateAnimation::StartRotate(Behaviour& executor, Ref<Transform> target, RoutineHandle& subRoutine,
                                        Quaternion destRot, float maxTime, std::optional<AnimationCurve> curve,
                                        std::function<void()> endAction) {
    // One slot holds one turn: the earlier one ends where it is, without its endAction.
    executor.StopRoutine(subRoutine);
    subRoutine = executor.StartRoutine(RotateRoutine(target, destRot, maxTime, std::move(curve), std::move(endAction)));
}

::Routine SimpleRotateAnimation::RotateRoutine(Ref<Transform> target, Quaternion destRot, float maxTime,
                                               std::optional<AnimationCurve> curve, std::function<void()> endAction) {
    if (!target) co_return;
    const Quaternion start = target->localRotation;
    for (float t = 0.0f; t < maxTime; t += Time::deltaTime) {
        const float q = curve ? curve->Evaluate(t / maxTime) : t / maxTime;
        target->localRotation = BlendRotation(start, destRot, q);
        co_await WaitForNextFrame{};
        if (!target) co_return;
    }
    // Reaches the exact rotation after the last partial frame, and is the whole turn when maxTime
    // is 0 or less.
    target->localRotation = destRot;
    if (endAction) endAction();
}

REGISTER_COMPONENT(SimpleRotateAnimation, SimpleAnimation, FIELD(SimpleRotateAnimation, RotateSpeeds));
