/*
 * Queries physics for the colliders inside a box or sphere each tick and turns the result into
 * events. OnCreated has to run first: it stores the transform that the queries use and sizes the
 * result buffer. A tick empties that buffer, lets the query for the chosen shape refill it, then
 * either raises the empty event or walks the entries and raises one event per collider. Both event
 * types run the calls bound in content before the listeners added in code.
 */
#include "studio/probes/CollisionDetector.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether `offset` lies within `half` on every flagged axis (faces included).
bool WithinOnAxes(Vector3 offset, Vector3 half, const bool (&check)[3]) {
    for (int axis = 0; axis < 3; ++axis)
        if (check[axis] && std::fabs(offset[axis]) > half[axis]) return false;
    return true;
}

}  // namespace

// The found object is handed to each bound call through its argument slot, which is emptied again
// afterwards so that the stored calls hold no reference to it between events.
void CollisionDetector::DetectEvent::Invoke(GameObject& found) {
    for (UiCall& call : calls) {
        call.argument = Ref<Object>(&found);
        UiOperations::Invoke(call);
        call.argument = {};
    }
    listeners.Invoke(found);
}

void CollisionDetector::DetectEvent::Describe(RecordFields<DetectEvent>& fields) {
    fields.Add("calls", &DetectEvent::calls);
}

void CollisionDetector::NothingEvent::Invoke() {
    UiOperations::InvokeAll(calls);
    listeners.Invoke();
}

void CollisionDetector::NothingEvent::Describe(RecordFields<NothingEvent>& fields) {
    fields.Add("calls", &NothingEvent::calls);
}

void CollisionDetector::OnCreated() {
    trans = &transform();
    // A negative resultLength becomes 0 before the cast; cast directly, it would ask for a huge
    // buffer.
    collisionResults.assign(static_cast<size_t>(std::max(resultLength, 0)), Ref<Collider>());
    detectPlayer = false;
}

void CollisionDetector::Tick() {
    // The loop below reports every entry that is set, so the colliders of the last frame have to
    // go before the query writes.
    Clear();
    detectedCollision = DetectCollision();
    if (!detectedCollision) {
        OnDetectNothing.Invoke();
        detectPlayer = false;
        return;
    }
    for (const Ref<Collider>& found : collisionResults) {
        if (!found) continue;
        OnDetectCollision.Invoke(found->gameObject());
        detectPlayer = true;
    }
}

bool CollisionDetector::DetectCollision() {
    switch (shape) {
    case CollisionDetectorShape::Sphere: return DetectCollisionBySphere() > 0;
    case CollisionDetectorShape::Box: return DetectCollisionByBox() > 0;
    }
    return false;
}

int CollisionDetector::DetectCollisionByBox() {
    const Vector3 center = trans->TransformPoint(centerOffset);
    // Edges to half edges: size (2, 2, 2) at world scale (1, 3, 1) gives (1, 3, 1).
    const Vector3 halfExtents = trans->lossyScale() * size * 0.5f;
    return Physics::OverlapBoxNonAlloc(center, halfExtents, collisionResults, trans->rotation(), layerMask);
}

int CollisionDetector::DetectCollisionBySphere() {
    const Vector3 center = trans->TransformPoint(centerOffset);
    return Physics::OverlapSphereNonAlloc(center, radius * trans->lossyScale().x, collisionResults, layerMask);
}

void CollisionDetector::Clear() {
    detectedCollision = false;
    // Overwrites the entries instead of clearing the vector, whose length has to stay at
    // resultLength for the next query.
    std::fill(collisionResults.begin(), collisionResults.end(), Ref<Collider>());
}

int CollisionDetector::GetListenerNumber(const DetectEvent& event) {
    return static_cast<int>(event.calls.size()) + event.listeners.Count();
}

int CollisionDetector::GetListenerNumber(const NothingEvent& event) {
    return static_cast<int>(event.calls.size()) + event.listeners.Count();
}

bool CollisionDetector::CheckInsideDetector(Vector3 pos, bool checkX, bool checkY, bool checkZ) const {
    const Vector3 center = trans->position() + centerOffset;
    return WithinOnAxes(pos - center, trans->lossyScale() * size * 0.5f, {checkX, checkY, checkZ});
}

bool CollisionDetector::PointInOABB(Vector3 point, bool checkX, bool checkY, bool checkZ) const {
    return WithinOnAxes(trans->InverseTransformPoint(point) - centerOffset, size * 0.5f, {checkX, checkY, checkZ});
}

bool CollisionDetector::PointInOABB(Vector3 point, const BoxCollider& box) {
    const Vector3 local = box.transform().InverseTransformPoint(point) - Vector3(box.center);
    const Vector3 half = Vector3(box.size) * 0.5f;
    // The comparison is strict, so a point on a face is outside, and a box with a zero edge holds
    // no point.
    for (int axis = 0; axis < 3; ++axis)
        if (!(std::fabs(local[axis]) < half[axis])) return false;
    return true;
}

REGISTER_COMPONENT(CollisionDetector, Behaviour, FIELD(CollisionDetector, OnDetectCollision),
                   FIELD(CollisionDetector, OnDetectNothing), FIELD(CollisionDetector, shape),
                   FIELD(CollisionDetector, centerOffset), FIELD(CollisionDetector, size),
                   FIELD(CollisionDetector, layerMask), FIELD(CollisionDetector, radius),
                   FIELD(CollisionDetector, resultLength));
