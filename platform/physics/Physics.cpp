/*
 * Answers ray, sphere-sweep and overlap queries through Bullet. A cast is turned into a Segment,
 * pending collider changes are synced, and a callback filters the broadphase candidates and
 * gathers raw hits, which become RaycastHit values only at the end. For rays, spheres and boxes
 * are solved by formula inside the filter step and other shapes are left to Bullet. The hit lists
 * are static and shared between calls, so a query must be finished with its list before the next
 * one starts.
 */
#include "platform/physics/Physics.h"

#include "platform/core/RunReset.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

Vector3 Physics::gravity{0.0f, -9.81f, 0.0f};

namespace {

// A game may change gravity while it runs, so a run reset puts the default back.
const bool reset = RunReset::Register([] { Physics::gravity = Vector3(0.0f, -9.81f, 0.0f); });

// Bullet needs an end point: an unbounded query reaches this far.
constexpr float farthest = 100000.0f;

struct QueryFilter {
    int layerMask = Physics::AllLayers;
    bool triggers = true;

    [[nodiscard]] bool Accepts(const ColliderEntry* entry) const {
        // Layers are matched by bit: a collider whose layerBit is 4 passes a mask of 6 (4 + 2) but
        // not a mask of 3 (2 + 1). A null entry, meaning an object with no collider record, is
        // refused.
        return entry && entry->inWorld && (entry->layerBit & layerMask) != 0 && (triggers || !entry->trigger);
    }
};

QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    // Every setting but Ignore lets triggers through.
    return {layerMask, triggers != QueryTriggerInteraction::Ignore};
}

// A query's segment: start, unit direction and length; false when it has none.
struct Segment {
    Vector3 from{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    float length = 0.0f;
    [[nodiscard]] Vector3 to() const { return from + direction * length; }
};

// The direction may have any usable length, as it is normalised and maxDistance stays in world
// units: direction (0, 0, 2) with maxDistance 10 gives a segment ending 10 along z, not 20. When
// this fails, out is left as it was.
bool MakeSegment(Vector3 origin, Vector3 direction, float maxDistance, Segment& out) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return false;
    out = {origin, direction / length, std::min(maxDistance, farthest)};
    return true;
}

// The object must belong to a collider, since its transform is read without a null check; the
// query filters see to that by refusing objects without an entry.
RaycastHit MakeHit(const btCollisionObject* object, Vector3 point, const btVector3& normal, float distance) {
    Collider* collider = PhysicsWorld::ColliderOf(object);
    RaycastHit hit;
    hit.point = point;
    const Vector3 n = FromBullet(normal);
    // A normal of almost no length becomes zero, because normalising it would divide by nearly
    // nothing.
    hit.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vector3(0.0f);
    hit.distance = distance;
    hit.collider = Ref<Collider>(collider);
    hit.transform = Ref<Transform>(&collider->transform());
    return hit;
}

// Exact ray tests for spheres and boxes: Bullet's general convex cast is iterative and
// many times slower, and nearest-hit casts are the game's most frequent query. `fraction`
// is along from..to; a ray starting inside the volume does not hit it.
bool ExactRay(const ColliderEntry& entry, const btVector3& from, const btVector3& to, float& fraction,
              btVector3& normal) {
    const btTransform& pose = entry.bullet->getWorldTransform();
    const btVector3 delta = to - from;
    if (entry.shapeKey.kind == ColliderShape::Kind::Sphere) {
        const float radius = static_cast<const btSphereShape*>(entry.shape.get())->getRadius();
        // A point of the ray lies at m + delta t from the centre. Setting its length to the radius
        // gives a t² + 2 b t + c = 0, and the smaller root is where the ray enters.
        const btVector3 m = from - pose.getOrigin();
        const float c = m.dot(m) - radius * radius;
        // c is zero or less when the ray starts on or inside the sphere.
        if (c <= 0.0f) return false;
        const float a = delta.dot(delta), b = m.dot(delta);
        // As b leaves out the factor 2, no 4 is needed here. With radius 1, a start 5 short of the
        // centre and a delta 10 long through it: a = 100, b = -50, c = 24, disc = 100 and t = (50
        // - 10) / 100 = 0.4, which is 4 units along, on the near side.
        const float disc = b * b - a * c;
        // Starting outside and not heading towards the centre (b >= 0), the ray can only get
        // farther away. A negative disc means the line passes the sphere by.
        if (b >= 0.0f || disc < 0.0f) return false;
        const float t = (-b - std::sqrt(disc)) / a;
        // With c above zero and b below it the smaller root is positive, so only the far limit
        // needs a check.
        if (t > 1.0f) return false;
        fraction = t;
        normal = (m + delta * t).normalized();
        return true;
    }
    // Bullet stores a box shrunk by its margin; this call gives the full size back.
    const btVector3 half = static_cast<const btBoxShape*>(entry.shape.get())->getHalfExtentsWithMargin();
    const btMatrix3x3& basis = pose.getBasis();
    // A vector multiplied by the basis on its right is turned by the transpose, which is the
    // inverse of a rotation.
    const btVector3 f = (from - pose.getOrigin()) * basis;   // into the box's frame
    const btVector3 d = delta * basis;
    // Each axis bounds the box by two planes, and the ray is inside from the latest entry to the
    // earliest exit. The axis with the latest entry is the face struck. With half extents of 1, f
    // = (-3, 0.5, 0) and d = (4, 0, 0), x gives t0 = 0.5 and t1 = 1, while y and z set no limit:
    // the hit is at fraction 0.5 on the -x face.
    float enter = -1e30f, leave = 1e30f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // The ray runs level with this pair of planes: outside them it never enters, between them
        // they set no limit. Skipping the axis also avoids a division by zero.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(f[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - f[i]) / d[i], t1 = (half[i] - f[i]) / d[i];
        // A ray going down the axis crosses the upper plane first.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // axis is still -1 when no component of the ray is long enough to count. A negative enter
    // means the ray starts inside the box or has it behind.
    if (axis < 0 || enter < 0.0f || enter > 1.0f) return false;
    btVector3 local(0, 0, 0);
    // The face entered looks back against the ray.
    local[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    fraction = enter;
    normal = basis * local;
    return true;
}

// Must agree with ExactRay, which picks its cast of entry.shape by this kind and treats whatever
// is not a sphere as a box. A new kind here needs its own branch there.
bool HasExactRay(const ColliderEntry& entry) {
    return entry.shapeKey.kind == ColliderShape::Kind::Sphere || entry.shapeKey.kind == ColliderShape::Kind::Box;
}

// A proxy leads to its collision object, whose user pointer is the collider's entry; null at
// either step ends as null, which Accepts refuses.
const ColliderEntry* EntryOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const ColliderEntry*>(object->getUserPointer()) : nullptr;
}

// A normal is a direction, so only the rotation applies, not the position.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

// Offers a broadphase candidate to the exact sphere and box test, which hands a hit to
// `hit`; answers whether Bullet must test the candidate itself (another shape).
template <class OnHit>
bool OfferExact(const QueryFilter& filter, const btBroadphaseProxy* proxy, const btVector3& from,
                const btVector3& to, OnHit&& hit) {
    const ColliderEntry* entry = EntryOf(proxy);
    // False covers both a refused candidate and one already solved by formula; true is left for an
    // accepted shape that ExactRay cannot handle.
    if (!filter.Accepts(entry)) return false;
    if (!HasExactRay(*entry)) return true;
    float fraction = 1.0f;
    btVector3 hitNormal;
    if (ExactRay(*entry, from, to, fraction, hitNormal)) hit(entry->bullet.get(), fraction, hitNormal);
    return false;
}

// Spheres and boxes are tested exactly while the broadphase offers them (and then
// declined); Bullet tests the other shapes. The nearest of both is kept.
struct NearestRay final : btCollisionWorld::RayResultCallback {
    NearestRay(QueryFilter filter, const btVector3& from, const btVector3& to) : filter(filter), from(from), to(to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return OfferExact(filter, proxy, from, to, [this](const btCollisionObject* object, float fraction, const btVector3& hitNormal) {
            // Strictly less, so of two equal hits the first offered stays, and because best starts
            // at 1 a hit at the very end of the segment is not kept.
            if (fraction < best) Keep(object, fraction, hitNormal);
        });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
        // Bullet's fractions run along the same from..to as the exact ones, so both kinds compete
        // for one best.
        if (result.m_hitFraction < best)
            Keep(result.m_collisionObject, result.m_hitFraction,
                 WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, inWorldSpace));
        return best;
    }
    void Keep(const btCollisionObject* object, float fraction, const btVector3& hitNormal) const {
        best = fraction;
        nearest = object;
        normal = hitNormal;
    }
    QueryFilter filter;
    btVector3 from, to;
    // Mutable because Bullet declares needsCollision const, and that is where the exact hits are
    // recorded.
    mutable float best = 1.0f;
    mutable const btCollisionObject* nearest = nullptr;
    mutable btVector3 normal{0, 0, 0};
};

// A raw hit held until the query ends. The object is borrowed from the world, and fraction runs
// from 0 at the start of the segment to 1 at its end.
struct Found {
    const btCollisionObject* object;
    btVector3 normal;
    btVector3 point;   // sweeps only
    float fraction;
};

struct EveryRay final : btCollisionWorld::RayResultCallback {
    EveryRay(QueryFilter filter, const btVector3& from, const btVector3& to, std::vector<Found>& found)
        : filter(filter), from(from), to(to), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return OfferExact(filter, proxy, from, to, [this](const btCollisionObject* object, float fraction, const btVector3& hitNormal) {
            found.push_back({object, hitNormal, btVector3(0, 0, 0), fraction});
        });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
        m_collisionObject = result.m_collisionObject;
        found.push_back({result.m_collisionObject, WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, inWorldSpace),
                         btVector3(0, 0, 0), result.m_hitFraction});
        // Handing back the untouched limit keeps shapes farther along in play; lowering it would
        // lose whatever lies behind this hit.
        return m_closestHitFraction;
    }
    QueryFilter filter;
    btVector3 from, to;
    std::vector<Found>& found;
};

// Works in two ways: given a list it gathers each hit, given null it keeps the nearest alone.
struct Sweep final : btCollisionWorld::ConvexResultCallback {
    Sweep(QueryFilter filter, std::vector<Found>* every) : filter(filter), every(every) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(EntryOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorldSpace) override {
        // Bullet reports a volume the sphere starts in at fraction 0; such a volume is not met.
        if (result.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        // Despite its name, m_hitPointLocal holds a world-space point, so the normal alone may
        // need turning.
        const Found hit{result.m_hitCollisionObject,
                        WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, inWorldSpace),
                        result.m_hitPointLocal, result.m_hitFraction};
        if (every) {
            every->push_back(hit);
            // The limit stays as it was, so that hits beyond this one are reported too.
            return m_closestHitFraction;
        }
        // No comparison is needed: the limit lowered below makes Bullet report only hits nearer
        // than the last one kept.
        nearest = hit;
        hasHit = true;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    QueryFilter filter;
    std::vector<Found>* every;
    Found nearest{};
    bool hasHit = false;
};

struct Overlap final : btCollisionWorld::ContactResultCallback {
    Overlap(QueryFilter filter, const btCollisionObject& probe, std::vector<const btCollisionObject*>& found)
        : filter(filter), probe(probe), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(EntryOf(proxy)); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet can also report pairs that are close but apart, with a positive distance. Exact
        // touching, at 0, counts as an overlap.
        if (point.getDistance() > 0.0f) return 0.0f;
        // The probe may come as either of the two, so it is told apart by address.
        const btCollisionObject* hit =
            first->getCollisionObject() == &probe ? second->getCollisionObject() : first->getCollisionObject();
        // One pair can yield several contact points, but its collider is listed once.
        if (std::find(found.begin(), found.end(), hit) == found.end()) found.push_back(hit);
        return 0.0f;
    }
    QueryFilter filter;
    const btCollisionObject& probe;
    std::vector<const btCollisionObject*>& found;
};

// Scratch lists reused by the NonAlloc forms so that they do not allocate once warm.
std::vector<Found>& ScratchHits() {
    // Clearing keeps the capacity. It also empties the list an earlier caller got, since they all
    // share this one.
    static std::vector<Found> hits;
    hits.clear();
    return hits;
}

// Each query here takes its world from this function, so that colliders moved or changed since the
// last read are tested where they are now.
btCollisionWorld& SyncedWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncColliders();
    return world.Bullet();
}

void CastRay(const Segment& segment, const QueryFilter& filter, std::vector<Found>& found) {
    btCollisionWorld& world = SyncedWorld();
    const btVector3 from = ToBullet(segment.from), to = ToBullet(segment.to());
    EveryRay callback(filter, from, to, found);
    world.rayTest(from, to, callback);
}

void CastSphere(const Segment& segment, float radius, Sweep& callback) {
    btCollisionWorld& world = SyncedWorld();
    // A zero or negative radius is raised to 0.0001, so the sweep always has a sphere with some
    // size.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBullet(segment.from));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(segment.to()));
    world.convexSweepTest(&sphere, from, to, callback);
}

RaycastHit RayHit(const Segment& segment, const Found& found) {
    // The fraction is scaled by the segment's length: 0.4 of a segment 10 long is a hit 4 from the
    // origin.
    const float distance = found.fraction * segment.length;
    return MakeHit(found.object, segment.from + segment.direction * distance, found.normal, distance);
}

RaycastHit SweepHit(const Segment& segment, const Found& found) {
    // The point is where the surfaces meet, while the distance is how far the sphere's centre
    // travelled. A sphere of radius 1 sent straight at a wall 5 away hits at distance 4 with its
    // point 5 away.
    return MakeHit(found.object, FromBullet(found.point), found.normal, found.fraction * segment.length);
}

// Tests a shape standing still at pose and hands the colliders it overlaps to write, one by one,
// until write answers false.
template <class Write>
void OverlapShape(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter, Write&& write) {
    btCollisionWorld& world = SyncedWorld();
    // The probe lives on the stack and is not added to the world; it borrows the caller's shape,
    // which must outlast the test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    static std::vector<const btCollisionObject*> found;
    found.clear();
    Overlap callback(filter, probe, found);
    world.contactTest(&probe, callback);
    // The overlaps are all gathered by now, so stopping early saves only the writing.
    for (const btCollisionObject* object : found)
        if (!write(Ref<Collider>(PhysicsWorld::ColliderOf(object)))) break;
}

std::unique_ptr<btCollisionShape> ProbeBox(Vector3 halfExtents) {
    // Negative extents count by their size, and a flat side is thickened to 0.0001.
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin is kept to half the thinnest side at most, so it cannot use up a thin box: half
    // extents of (1, 0.02, 1) get 0.01 instead of 0.04.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    Segment segment;
    if (!MakeSegment(origin, direction, maxDistance, segment)) return false;
    btCollisionWorld& world = SyncedWorld();
    const btVector3 from = ToBullet(segment.from), to = ToBullet(segment.to());
    NearestRay callback(Filter(layerMask, triggers), from, to);
    world.rayTest(from, to, callback);
    if (!callback.nearest) return false;
    // hit is written only on success; a miss leaves the caller's value alone.
    hit = RayHit(segment, {callback.nearest, callback.normal, btVector3(0, 0, 0), callback.best});
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

// The hits come in the order the world offered them, not sorted by distance.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Segment segment;
    if (!MakeSegment(origin, direction, maxDistance, segment)) return hits;
    std::vector<Found>& found = ScratchHits();
    CastRay(segment, Filter(layerMask, triggers), found);
    hits.reserve(found.size());
    for (const Found& each : found) hits.push_back(RayHit(segment, each));
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    Segment segment;
    // With no room for results the query ends before the world is synced.
    if (results.empty() || !MakeSegment(origin, direction, maxDistance, segment)) return 0;
    std::vector<Found>& found = ScratchHits();
    CastRay(segment, Filter(layerMask, triggers), found);
    // Hits beyond the span are dropped after the whole cast. With 5 found and room for 3, the
    // first 3 found are returned, which need not be the nearest.
    const size_t count = std::min(found.size(), results.size());
    for (size_t i = 0; i < count; ++i) results[i] = RayHit(segment, found[i]);
    return static_cast<int>(count);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    Segment segment;
    if (!MakeSegment(origin, direction, maxDistance, segment)) return false;
    // No list, so the sweep keeps just the nearest hit.
    Sweep callback(Filter(layerMask, triggers), nullptr);
    CastSphere(segment, radius, callback);
    if (!callback.hasHit) return false;
    hit = SweepHit(segment, callback.nearest);
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers) {
    Segment segment;
    if (results.empty() || !MakeSegment(ray.origin, ray.direction, maxDistance, segment)) return 0;
    std::vector<Found>& found = ScratchHits();
    // With a list the sweep gathers each hit, unsorted; as with rays, the surplus is dropped
    // below.
    Sweep callback(Filter(layerMask, triggers), &found);
    CastSphere(segment, radius, callback);
    const size_t count = std::min(found.size(), results.size());
    for (size_t i = 0; i < count; ++i) results[i] = SweepHit(segment, found[i]);
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> colliders;
    btSphereShape sphere(std::max(radius, 1e-4f));
    OverlapShape(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(position)), Filter(layerMask, triggers),
                 [&](Ref<Collider> collider) {
                     colliders.push_back(std::move(collider));
                     // Always asks for the next collider, as the vector can grow.
                     return true;
                 });
    return colliders;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    size_t count = 0;
    // This return is also what makes the first write below valid, since the lambda checks for room
    // only after writing.
    if (results.empty()) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    OverlapShape(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(position)), Filter(layerMask, triggers),
                 [&](Ref<Collider> collider) {
                     results[count++] = std::move(collider);
                     // Stops once the span is full; colliders left over are dropped and not
                     // counted.
                     return count < results.size();
                 });
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> colliders;
    const auto box = ProbeBox(halfExtents);
    // The orientation may have any length but zero, as it is normalised here.
    OverlapShape(*box, btTransform(ToBullet(glm::normalize(orientation)), ToBullet(center)), Filter(layerMask, triggers),
                 [&](Ref<Collider> collider) {
                     colliders.push_back(std::move(collider));
                     return true;
                 });
    return colliders;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
    size_t count = 0;
    // As in OverlapSphereNonAlloc, the first write relies on this check.
    if (results.empty()) return 0;
    const auto box = ProbeBox(halfExtents);
    OverlapShape(*box, btTransform(ToBullet(glm::normalize(orientation)), ToBullet(center)), Filter(layerMask, triggers),
                 [&](Ref<Collider> collider) {
                     results[count++] = std::move(collider);
                     return count < results.size();
                 });
    return static_cast<int>(count);
}
