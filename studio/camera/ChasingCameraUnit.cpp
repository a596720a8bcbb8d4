/*
 * Drives a camera through nested transforms: the rig takes the world position, the pivot the
 * height and angles, and the camera the distance, offset and shake. Blends, glides and shakes
 * write no transform themselves; they change plain members, which LateTick turns into transforms.
 * Each of these effects runs as a routine with its own handle, so a blend, a glide and a shake can
 * overlap, while a new one of the same kind replaces the old. OnCreated has to run first, because
 * it finds the transforms and builds the name lookup that the calls by name use.
 */
#include "studio/camera/ChasingCameraUnit.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <utility>

void ChasingCameraUnitValueInfo::Describe(RecordFields<ChasingCameraUnitValueInfo>& fields) {
    fields.Add("Name", &ChasingCameraUnitValueInfo::Name);
    fields.Add("Height", &ChasingCameraUnitValueInfo::Height);
    fields.Add("Length", &ChasingCameraUnitValueInfo::Length);
    fields.Add("Angles", &ChasingCameraUnitValueInfo::Angles);
    fields.Add("Offset", &ChasingCameraUnitValueInfo::Offset);
}

void ChasingCameraUnit::OnCreated() {
    trans = &transform();
    pivot = trans->GetChild(0);
    camTrans = pivot ? pivot->GetChild(0) : nullptr;
    if (!camTrans)
        Log::Warning("ChasingCameraUnit: [%s] needs a pivot child holding the camera as its first child, "
                     "the camera stays where it is",
                     gameObject().name.c_str());
    // The lookup is built only here, so a preset added to the list later can be reached by index
    // but not by name. emplace leaves an existing key alone, which is why the first of two equal
    // names wins.
    valueInfoDictionary.clear();
    for (size_t i = 0; i < valueInfos.size(); ++i) {
        const bool added = valueInfoDictionary.emplace(valueInfos[i].Name, static_cast<uint16_t>(i)).second;
        if (!added)
            Log::Warning("ChasingCameraUnit: [%s] has two presets named \"%s\", the first one is used",
                         gameObject().name.c_str(), valueInfos[i].Name.c_str());
    }
    // Starting at the current position leaves the rig in place, but the first preset overwrites
    // the height, length, angles and offset set on the component. With an empty list those values
    // stay and a warning is logged.
    Init(trans->position());
}

void ChasingCameraUnit::Init(Vector3 pos) {
    trans->SetPosition(pos);
    offsetFromTarget = Vector3(0.0f);
    ChangeValue(static_cast<uint16_t>(0));
}

void ChasingCameraUnit::LateTick() {
    if (!pivot) return;
    // Only what changed is written, so a rig at rest moves nothing in the scene.
    const Vector3 pivotPosition(0.0f, height, 0.0f);
    if (pivot->localPosition != pivotPosition) pivot->localPosition = pivotPosition;
    const Quaternion pivotRotation = Rotation::Euler(angles);
    if (pivot->localRotation != pivotRotation) pivot->localRotation = pivotRotation;
    // The sum is in the pivot's frame, so offset and shake turn with the angles. A length of 10
    // with no offset or shake gives (0, 0, -10).
    const Vector3 cameraPosition = shakeValue + offset + Vector3(0.0f, 0.0f, -length);
    if (camTrans && camTrans->localPosition != cameraPosition) camTrans->localPosition = cameraPosition;
    if (target) ChangePosition(target->position() + offsetFromTarget);
}

void ChasingCameraUnit::ChangePosition(Vector3 position) {
    // Starting from the current position keeps the coordinate of an axis that is not chased.
    newPos = trans->position();
    const auto axes = static_cast<int32_t>(chaseAxis);
    // Bit 0 stands for x, bit 1 for y and bit 2 for z. With X | Z the value is 5, binary 101, so x
    // and z are copied and y stays.
    for (int axis = 0; axis < 3; ++axis)
        if (axes & (1 << axis)) newPos[axis] = position[axis];
    if (newPos != trans->position()) trans->SetPosition(newPos);
}

bool ChasingCameraUnit::IndexInRange(uint16_t index) const {
    if (index < valueInfos.size()) return true;
    Log::Warning("ChasingCameraUnit: index was out of range. (%u)", static_cast<unsigned>(index));
    return false;
}

std::optional<uint16_t> ChasingCameraUnit::FindIndex(const std::string& name) const {
    const auto found = valueInfoDictionary.find(name);
    if (found == valueInfoDictionary.end()) return std::nullopt;
    return found->second;
}

void ChasingCameraUnit::ChangeValue(uint16_t index) {
    if (IndexInRange(index)) ChangeValue(valueInfos[index]);
}

void ChasingCameraUnit::ChangeValue(const ChasingCameraUnitValueInfo& valueInfo) {
    // A blend still running would write its own values over these on its next step, so it is
    // stopped first.
    StopRoutine(changeValueRoutine);
    height = valueInfo.Height;
    length = valueInfo.Length;
    angles = valueInfo.Angles;
    offset = valueInfo.Offset;
}

void ChasingCameraUnit::ChangeValue(const std::string& name) {
    const std::optional<uint16_t> index = FindIndex(name);
    if (!index) {
        Log::Warning("ChasingCameraUnit: key was not found. (%s)", name.c_str());
        return;
    }
    ChangeValue(*index);
}

std::optional<ChasingCameraUnitValueInfo> ChasingCameraUnit::GetValueInfo(const std::string& name) const {
    const std::optional<uint16_t> index = FindIndex(name);
    if (!index) {
        Log::Warning("GetValueInfo: key was not found. (%s)", name.c_str());
        return std::nullopt;
    }
    return valueInfos[*index];
}

void ChasingCameraUnit::ChangeValueWithAnim(uint16_t index, float time, std::optional<AnimationCurve> curve) {
    if (IndexInRange(index)) ChangeValueWithAnim(valueInfos[index], time, std::move(curve));
}

void ChasingCameraUnit::ChangeValueWithAnim(const ChasingCameraUnitValueInfo& valueInfo, float time,
                                            std::optional<AnimationCurve> curve) {
    // The stopped blend leaves its values half way, and the new one starts from them, so the
    // framing does not jump.
    StopRoutine(changeValueRoutine);
    changeValueRoutine = StartRoutine(ChangeValueRoutine(valueInfo, time, std::move(curve)));
}

void ChasingCameraUnit::ChangeValueWithAnim(const std::string& name, float time, std::optional<AnimationCurve> curve) {
    const std::optional<uint16_t> index = FindIndex(name);
    if (!index) {
        Log::Warning("ChasingCameraUnit: key was not found. (%s)", name.c_str());
        return;
    }
    ChangeValueWithAnim(*index, time, std::move(curve));
}

void ChasingCameraUnit::ChaseTargetWithAnim(Ref<Transform> newTarget, float time, std::optional<AnimationCurve> curve) {
    // Two glides would both write offsetFromTarget, so only one may run. The new one starts from
    // wherever the rig stands by then.
    StopRoutine(chaseTargetRoutine);
    chaseTargetRoutine = StartRoutine(ChaseTargetRoutine(newTarget, time, std::move(curve)));
}

void ChasingCameraUnit::StartShake(float maxTime, float radius, bool useRealtime) {
    StopRoutine(shakeRoutine);
    shakeRoutine = StartRoutine(ShakeRoutine(maxTime, radius, useRealtime));
}

::Routine ChasingCameraUnit::ChangeValueRoutine(ChasingCameraUnitValueInfo valueInfo, float time,
                                                std::optional<AnimationCurve> curve) {
    // The start values are taken once, because the members themselves change during the blend. The
    // preset is a by-value parameter, so the routine keeps its own copy while it waits.
    const float startHeight = height;
    const float startLength = length;
    const Vector3 startOffset = offset;
    const Vector3 startAngles = angles;
    const float duration = time == 0.0f ? animTime : time;
    // This binds to the routine's own curve or to the member, without a copy, so editing animCurve
    // during a blend that uses it changes the rest of that blend.
    const AnimationCurve& shape = curve ? *curve : animCurve;
    // Angles blend as plain numbers per axis, not along the shorter turn.
    for (float t = 0.0f; t < duration; t += Time::deltaTime) {
        // The clamp cuts off a curve that overshoots 0 to 1. With a height going from 2 to 6, a
        // curve value of 0.25 gives 3.
        const float a = Mathf::Clamp01(shape.Evaluate(t / duration));
        height = startHeight + (valueInfo.Height - startHeight) * a;
        length = startLength + (valueInfo.Length - startLength) * a;
        angles = startAngles + (valueInfo.Angles - startAngles) * a;
        offset = startOffset + (valueInfo.Offset - startOffset) * a;
        co_await WaitForNextFrame{};
    }
    // The loop ends without a step at the full duration, and the curve need not end on 1, so the
    // exact preset is written here. When the duration is 0 or less, this is all that happens.
    height = valueInfo.Height;
    length = valueInfo.Length;
    angles = valueInfo.Angles;
    offset = valueInfo.Offset;
}

::Routine ChasingCameraUnit::ChaseTargetRoutine(Ref<Transform> newTarget, float time,
                                                std::optional<AnimationCurve> curve) {
    target = newTarget;
    const Vector3 start = trans->position();
    const float duration = time == 0.0f ? animTime : time;
    const AnimationCurve& shape = curve ? *curve : animCurve;
    // The target is read anew on each step, so the glide follows a moving target and ends early if
    // the reference becomes empty.
    for (float t = 0.0f; t < duration && target; t += Time::deltaTime) {
        const float a = Mathf::Clamp01(shape.Evaluate(t / duration));
        const Vector3 goal = target->position();
        // The offset is what LateTick must add to the target to put the rig on the blended point.
        // With start 0, goal 10 and a = 0.25 the point is 2.5 and the offset -7.5, which shrinks
        // to 0 as a reaches 1.
        offsetFromTarget = (start + (goal - start) * a) - goal;
        co_await WaitForNextFrame{};
    }
    offsetFromTarget = Vector3(0.0f);
}

::Routine ChasingCameraUnit::ShakeRoutine(float maxTime, float radius, bool useRealtime) {
    for (float t = 0.0f; t < maxTime; t += useRealtime ? Time::unscaledDeltaTime : Time::deltaTime) {
        // The random point is scaled by the time left: with radius 0.4 and maxTime 2, the reach at
        // t = 0.5 is 0.3. A maxTime of 0 skips the loop, so there is no division by zero.
        shakeValue = Random::insideUnitSphere() * radius * (1.0f - Mathf::Clamp01(t / maxTime));
        co_await WaitForNextFrame{};
    }
    shakeValue = Vector3(0.0f);
}

REGISTER_COMPONENT(ChasingCameraUnit, Behaviour, FIELD(ChasingCameraUnit, height), FIELD(ChasingCameraUnit, length),
                   FIELD(ChasingCameraUnit, angles), FIELD(ChasingCameraUnit, offset),
                   FIELD(ChasingCameraUnit, animTime), FIELD(ChasingCameraUnit, animCurve),
                   FIELD(ChasingCameraUnit, target), FIELD(ChasingCameraUnit, chaseAxis),
                   FIELD(ChasingCameraUnit, valueInfos));
