#pragma once
// Transform: position, rotation and scale of a game object relative to its parent,
// and the object hierarchy (children kept in order). Euler angles are in degrees,
// applied z, then x, then y; read back from the rotation, each in [0, 360).

#include "platform/core/Math.h"
#include "platform/core/Tracked.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

class Transform : public Component {
public:
    Transform() = default;

    [[nodiscard]] Transform* parent() const { return parentTransform; }
    // Re-parents this object (null: to the root of its scene). With
    // `worldPositionStays` the world pose is kept, else the local values are.
    // Refused when the new parent lies below this object.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children.size()); }
    // The child at `index`, null when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a slash-separated path of child names ("Arm/Hand"); null when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    [[nodiscard]] Transform& root();

    // Writes are whole values (`localPosition = ...`, `+=`); each is counted, so
    // caches of world placements (the physics world) know when to read again.
    Tracked<Vector3, SceneChanges, true> localPosition{Vector3(0.0f)};
    Tracked<Quaternion, SceneChanges, true> localRotation{Rotation::Identity()};
    Tracked<Vector3, SceneChanges, true> localScale{Vector3(1.0f)};

    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 world);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion world);
    [[nodiscard]] Vector3 localEulerAngles() const { return Rotation::ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Rotation::Euler(degrees); }
    [[nodiscard]] Vector3 eulerAngles() const { return Rotation::ToEuler(rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Rotation::Euler(degrees)); }
    // The world scale, ignoring skew.
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    [[nodiscard]] glm::mat4 localToWorldMatrix() const;
    // A stamp of this transform's world placement: it changes whenever a local value of
    // this transform or of one above it is written, or the chain is re-parented, and
    // stays put through writes elsewhere in the scene. Stamps only grow.
    [[nodiscard]] uint64_t PlacedAt() const;
    [[nodiscard]] glm::mat4 worldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    // Direction: rotation only.
    [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const;
    // Vector: rotation and scale.
    [[nodiscard]] Vector3 TransformVector(Vector3 local) const;

    // Turns the forward axis to the point, keeping `worldUp` up.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3(0, 1, 0));
    // Rotates by Euler degrees, in local space (relativeToWorld false) or world space.
    void Rotate(Vector3 eulerDegrees, bool relativeToWorld = false);
    void Translate(Vector3 offset, bool relativeToWorld = false);

    // Whether this is a UI element's rectangle (a RectTransform): the layout asks it of
    // every node every frame, so it is a flag rather than a type test.
    [[nodiscard]] bool IsRect() const { return isRect; }

protected:
    // Runs after the object moved under another parent (before the activation
    // callbacks of the move); the local values are still the old ones.
    virtual void ParentChanged() {}
    bool isRect = false;

private:
    friend class GameObject;
    friend class Engine;
    // A world value (the matrix, the rotation) kept with the placement stamp of the
    // chain it was computed from (PlacedAt; stamps only grow): a write elsewhere in the
    // scene leaves it valid, and one above recomputes only what lies below it.
    template <class T>
    struct Kept {
        T value;
        uint64_t placedAt = ~uint64_t{0};
    };
    // The kept value `cache` of this transform, made again from the parent's with
    // `compose(self, parent's value or null)` when the chain's stamp moved.
    template <class T, class Compose>
    const T& KeptWorld(Kept<T> Transform::*cache, const Compose& compose) const;
    const glm::mat4& WorldMatrix() const;
    // The latest of this transform's own local writes and its last re-parenting.
    [[nodiscard]] uint64_t OwnPlacementAt() const;
    // Re-parenting moves the placement of this transform and everything below it.
    void NoteParented() { parentedAt = SceneChanges::Count(); }

    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    uint64_t parentedAt = 0;
    mutable Kept<glm::mat4> worldMatrix{glm::mat4(1.0f)};
    // PlacedAt's answer, and the scene's change count it was worked out at: with no
    // write since, not even the chain is walked.
    mutable uint64_t stamp = 0;
    mutable uint64_t stampCheckedAt = ~uint64_t{0};
    mutable Kept<Quaternion> worldRotation{Rotation::Identity()};
};
