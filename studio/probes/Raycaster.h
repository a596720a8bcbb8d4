#pragma once
// Casts a ray from its object every frame along a local direction (straight down,
// half a unit, by default); the hits stay for readers until the next cast. An entry
// whose point is the world origin counts as empty.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class Transform;

class Raycaster : public Behaviour {
public:
    Vector3 direction{0.0f, -1.0f, 0.0f};   // local space; the object's rotation and scale apply
    float length = 0.5f;                    // reach
    int resultSize = 5;                     // hits kept per cast at most; read at creation
    int mask = 0;                           // layers the ray considers; nothing until set

    [[nodiscard]] const std::vector<RaycastHit>& Results() const { return results; }
    [[nodiscard]] Vector3 Direction() const { return direction; }
    void Direction(Vector3 value) { direction = value; }
    [[nodiscard]] float Length() const { return length; }
    void Length(float value) { length = value; }

    // True when the ray hit something.
    bool Cast();
    // The surface normal of the first real hit in the order written; up when there is none.
    [[nodiscard]] Vector3 GetNormal() const;

protected:
    void OnCreated() override;
    void Tick() override { Cast(); }

private:
    Ref<Transform> trans;
    std::vector<RaycastHit> results;   // made at creation, resultSize entries
};
