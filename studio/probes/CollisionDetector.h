#pragma once
// Senses colliders around its object every frame with an oriented box or a sphere
// (filtered by a layer mask): raises OnDetectCollision once per collider found, or
// OnDetectNothing when the volume is empty; also tests points against its box.

#include "platform/content/FieldCodec.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiOperations.h"

#include <cstdint>
#include <vector>

class BoxCollider;
class Collider;
class GameObject;
class Transform;

enum class CollisionDetectorShape : int32_t { Box = 0, Sphere = 1 };

template <>
struct EnumNames<CollisionDetectorShape> {
    static constexpr EnumName<CollisionDetectorShape> values[] = {{CollisionDetectorShape::Box, "Box"},
                                                                  {CollisionDetectorShape::Sphere, "Sphere"}};
};

class CollisionDetector : public Behaviour {
public:
    // Bound in content ("calls": operations taking the found collider's object) and in
    // code (`listeners`).
    struct DetectEvent {
        std::vector<UiCall> calls;
        Event<GameObject&> listeners;
        void Invoke(GameObject& found);
        static void Describe(RecordFields<DetectEvent>& fields);
    };
    // Bound in content ("calls": operations without argument) and in code.
    struct NothingEvent {
        std::vector<UiCall> calls;
        Event<> listeners;
        void Invoke();
        static void Describe(RecordFields<NothingEvent>& fields);
    };

    DetectEvent OnDetectCollision;
    NothingEvent OnDetectNothing;
    CollisionDetectorShape shape = CollisionDetectorShape::Box;
    Vector3 centerOffset{0.0f};   // local space
    Vector3 size{0.0f};           // box edges, local units
    int layerMask = 0;            // nothing until set
    float radius = 0.0f;          // sphere, local units (scaled by the object's x scale)
    int resultLength = 5;         // colliders reported per frame at most; read at creation

    [[nodiscard]] bool DetectedCollision() const { return detectedCollision; }
    [[nodiscard]] const std::vector<Ref<Collider>>& CollisionResults() const { return collisionResults; }
    [[nodiscard]] bool DetectPlayer() const { return detectPlayer; }
    [[nodiscard]] Vector3 Size() const { return size; }
    void Size(Vector3 value) { size = value; }
    [[nodiscard]] float Radius() const { return radius; }
    void Radius(float value) { radius = value; }

    // Runs the query of `shape`; true when it found a collider.
    bool DetectCollision();
    int DetectCollisionByBox();
    int DetectCollisionBySphere();
    void Clear();
    [[nodiscard]] static int GetListenerNumber(const DetectEvent& event);
    [[nodiscard]] static int GetListenerNumber(const NothingEvent& event);

    // World-axis bounds around position + centerOffset, faces included; unflagged axes pass.
    [[nodiscard]] bool CheckInsideDetector(Vector3 pos, bool checkX, bool checkY, bool checkZ) const;
    // Strictly inside the box collider, in its own space.
    [[nodiscard]] static bool PointInOABB(Vector3 point, const BoxCollider& box);
    // Inside this detector's box in the object's space, faces included; unflagged axes pass.
    [[nodiscard]] bool PointInOABB(Vector3 point, bool checkX, bool checkY, bool checkZ) const;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    Ref<Transform> trans;
    std::vector<Ref<Collider>> collisionResults;   // made at creation, resultLength entries
    bool detectPlayer = false;
    bool detectedCollision = false;
};
