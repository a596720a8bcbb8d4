#pragma once
// A third-person camera rig of three levels (rig, pivot, camera) that follows a
// target and frames it from a height, distance, angle and offset; named presets are
// applied at once or blended, the rig glides to a new target and shakes the camera.

#include "platform/animation/AnimationCurve.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Transform;

// The world axes on which the rig follows its target.
enum class ChaseAxis : int32_t { None = 0, X = 1, Y = 2, Z = 4 };

template <>
struct EnumNames<ChaseAxis> {
    static constexpr EnumName<ChaseAxis> values[] = {
        {ChaseAxis::None, "None"},
        {ChaseAxis::X, "X"},
        {ChaseAxis::Y, "Y"},
        {static_cast<ChaseAxis>(3), "X | Y"},
        {ChaseAxis::Z, "Z"},
        {static_cast<ChaseAxis>(5), "X | Z"},
        {static_cast<ChaseAxis>(6), "Y | Z"},
        {static_cast<ChaseAxis>(7), "X | Y | Z"}};
};

[[nodiscard]] constexpr ChaseAxis operator|(ChaseAxis a, ChaseAxis b) {
    return static_cast<ChaseAxis>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// One framing of the rig, found by its name.
struct ChasingCameraUnitValueInfo {
    std::string Name;
    float Height = 2.0f;                    // pivot above the rig, world units
    float Length = 10.0f;                   // camera behind the pivot
    Vector3 Angles{15.0f, -40.0f, 0.0f};    // pivot's local Euler angles, degrees
    Vector3 Offset{0.0f};                   // extra camera shift in the pivot's frame

    static void Describe(RecordFields<ChasingCameraUnitValueInfo>& fields);
};

class ChasingCameraUnit : public Behaviour {
public:
    float height = 2.0f;
    float length = 10.0f;
    Vector3 angles{15.0f, -40.0f, 0.0f};
    Vector3 offset{0.0f};
    float animTime = 1.0f;   // seconds of a blend or glide given no duration
    AnimationCurve animCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<Transform> target;   // followed; empty = stand still
    ::ChaseAxis chaseAxis = ::ChaseAxis::X | ::ChaseAxis::Y | ::ChaseAxis::Z;
    std::vector<ChasingCameraUnitValueInfo> valueInfos{ChasingCameraUnitValueInfo{.Name = "Start"}};

    [[nodiscard]] float Height() const { return height; }
    void Height(float value) { height = value; }
    [[nodiscard]] float Length() const { return length; }
    void Length(float value) { length = value; }
    [[nodiscard]] Vector3 Angles() const { return angles; }
    void Angles(Vector3 value) { angles = value; }
    [[nodiscard]] Vector3 Offset() const { return offset; }
    void Offset(Vector3 value) { offset = value; }
    [[nodiscard]] Ref<Transform> Target() const { return target; }
    void Target(Ref<Transform> value) { target = value; }
    [[nodiscard]] ::ChaseAxis ChaseAxis() const { return chaseAxis; }
    void ChaseAxis(::ChaseAxis value) { chaseAxis = value; }
    [[nodiscard]] Vector3 ShakeValue() const { return shakeValue; }

    // Stands the rig at `pos`, ends a glide's offset and applies the first preset.
    void Init(Vector3 pos);
    // Moves the rig to `position` on the chased axes only.
    void ChangePosition(Vector3 position);
    void ChangeValue(uint16_t index);
    void ChangeValue(const ChasingCameraUnitValueInfo& valueInfo);
    void ChangeValue(const std::string& name);
    // The preset of that name; empty (with a log line) when no preset has it.
    [[nodiscard]] std::optional<ChasingCameraUnitValueInfo> GetValueInfo(const std::string& name) const;
    // Blends to a preset over animTime (the rig's own when 0) on the curve (the rig's own when none).
    void ChangeValueWithAnim(uint16_t index, float animTime = 0.0f, std::optional<AnimationCurve> animCurve = std::nullopt);
    void ChangeValueWithAnim(const ChasingCameraUnitValueInfo& valueInfo, float animTime,
                             std::optional<AnimationCurve> animCurve = std::nullopt);
    void ChangeValueWithAnim(const std::string& name, float animTime = 0.0f,
                             std::optional<AnimationCurve> animCurve = std::nullopt);
    // Switches to a new target at once and glides over to it.
    void ChaseTargetWithAnim(Ref<Transform> target, float animTime = 0.0f,
                             std::optional<AnimationCurve> animCurve = std::nullopt);
    // Shakes the camera by up to `radius`, shrinking to nothing over maxTime seconds.
    void StartShake(float maxTime, float radius, bool useRealtime = false);

protected:
    void OnCreated() override;
    void LateTick() override;

private:
    // The index of a preset name; empty when no preset has it.
    [[nodiscard]] std::optional<uint16_t> FindIndex(const std::string& name) const;
    [[nodiscard]] bool IndexInRange(uint16_t index) const;
    ::Routine ChangeValueRoutine(ChasingCameraUnitValueInfo valueInfo, float time, std::optional<AnimationCurve> curve);
    ::Routine ChaseTargetRoutine(Ref<Transform> newTarget, float time, std::optional<AnimationCurve> curve);
    ::Routine ShakeRoutine(float maxTime, float radius, bool useRealtime);

    Ref<Transform> trans;
    Ref<Transform> pivot;      // the rig's first child
    Ref<Transform> camTrans;   // the pivot's first child
    std::unordered_map<std::string, uint16_t> valueInfoDictionary;
    Vector3 newPos{0.0f};
    Vector3 offsetFromTarget{0.0f};
    Vector3 shakeValue{0.0f};
    RoutineHandle changeValueRoutine;
    RoutineHandle chaseTargetRoutine;
    RoutineHandle shakeRoutine;
};
