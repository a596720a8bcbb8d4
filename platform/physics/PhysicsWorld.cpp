#include "platform/physics/PhysicsWorld.h"

#include "platform/core/RunReset.h"
#include "platform/physics/CapsuleBoxAlgorithm.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <algorithm>
#include <cmath>

namespace {

// Two surfaces grip as two of the usual material do when averaged (0.6): Bullet
// multiplies the two sides' values.
constexpr float kFriction = 0.7746f;

// Collision groups: solid colliders without a body block bodies; bodies block both;
// triggers and colliders riding on a body are only there for queries and zones.
constexpr int solidGroup = 1;
constexpr int queryGroup = 2;
constexpr int bodyGroup = 4;

constexpr float minimumMass = 1e-4f;

// Bullet fills pools of contact manifolds and pair algorithms up front (4096 of each,
// about 4 MB); a level touches a few dozen, and beyond the pools Bullet allocates.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

enum ZoneKind { ZoneEnter, ZoneStay, ZoneExit };

constexpr uint8_t KindBit(int kind) { return static_cast<uint8_t>(1u << kind); }
static_assert(KindBit(ZoneEnter) == zoneEnterBit && KindBit(ZoneStay) == zoneStayBit && KindBit(ZoneExit) == zoneExitBit);

// Reaches the protected zone callbacks of any behaviour, and tells which of them a
// behaviour's class overrides.
struct ZoneCall : Behaviour {
    static void Send(Behaviour& behaviour, Collider& other, int kind) {
        switch (kind) {
        case ZoneEnter: (behaviour.*(&ZoneCall::OnZoneEnter))(other); break;
        case ZoneStay: (behaviour.*(&ZoneCall::OnZoneStay))(other); break;
        default: (behaviour.*(&ZoneCall::OnZoneExit))(other); break;
        }
    }

#if defined(__GNUC__) && !defined(__clang__)
    // The function a virtual call of `callback` on `behaviour` runs (GCC's bound
    // member function extraction reads it from the object's own table), compared
    // with the one it runs on a behaviour that overrides nothing.
    using Handler = void (*)(Behaviour*, Collider&);
    static Handler Target(Behaviour& behaviour, void (Behaviour::*callback)(Collider&)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
        return (Handler)(behaviour.*callback);
#pragma GCC diagnostic pop
    }
    static uint8_t Overridden(Behaviour& behaviour) {
        static ZoneCall plain;
        uint8_t kinds = 0;
        if (Target(behaviour, &ZoneCall::OnZoneEnter) != Target(plain, &ZoneCall::OnZoneEnter)) kinds |= KindBit(ZoneEnter);
        if (Target(behaviour, &ZoneCall::OnZoneStay) != Target(plain, &ZoneCall::OnZoneStay)) kinds |= KindBit(ZoneStay);
        if (Target(behaviour, &ZoneCall::OnZoneExit) != Target(plain, &ZoneCall::OnZoneExit)) kinds |= KindBit(ZoneExit);
        return kinds;
    }
#else
    // Without a way to read the overriding function every behaviour is told.
    static uint8_t Overridden(Behaviour&) { return zoneEnterBit | zoneStayBit | zoneExitBit; }
#endif
};

}  // namespace

uint8_t OverriddenZoneCallbacks(Behaviour& behaviour) { return ZoneCall::Overridden(behaviour); }

namespace {

ColliderEntry* EntryOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderEntry*>(object->getUserPointer()) : nullptr;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.parent(); at; at = at->parent()) ++depth;
    return depth;
}

// A single part is the body's shape itself, the body placed at its middle (see
// BodyEntry::massOffset); several need a compound around the transform's origin.
bool NeedsCompound(const std::vector<BodyPart>& parts) { return parts.size() > 1; }

// Whether the transform of one of the `written` bodies lies above `transform`.
bool CarriedBy(const Transform& transform, const std::vector<const BodyEntry*>& written) {
    if (written.empty()) return false;
    for (const Transform* at = transform.parent(); at; at = at->parent())
        for (const BodyEntry* body : written)
            if (&body->body->transform() == at) return true;
    return false;
}

bool SamePose(Vector3 p0, Quaternion r0, Vector3 p1, Quaternion r1) {
    return glm::distance(p0, p1) <= 1e-4f && std::abs(glm::dot(r0, r1)) >= 1.0f - 1e-6f;
}

btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

// Puts the simulated body where its transform's pose places it (its middle moved by
// the body's mass offset), with nothing to interpolate from.
void PlaceRigid(const BodyEntry& entry, Vector3 position, Quaternion rotation) {
    btRigidBody& rigid = *entry.rigid;
    rigid.setWorldTransform(Pose(position + rotation * entry.massOffset, rotation));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
}

// Collects the colliders a trigger touches.
struct ZoneCollector final : btCollisionWorld::ContactResultCallback {
    ZoneCollector(const ColliderEntry& self, uint32_t stamp, std::vector<ColliderEntry*>& found)
        : self(self), stamp(stamp), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* other = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other != &self && other->inWorld &&
               &other->collider->gameObject() != &self.collider->gameObject();
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0.0f) return 0.0f;
        const btCollisionObject* hit = first->getCollisionObject() == self.bullet.get() ? second->getCollisionObject()
                                                                                         : first->getCollisionObject();
        ColliderEntry* other = EntryOf(hit);
        if (other && other->stamp != stamp) {
            other->stamp = stamp;
            found.push_back(other);
        }
        return 0.0f;
    }
    const ColliderEntry& self;
    uint32_t stamp;
    std::vector<ColliderEntry*>& found;
};

}  // namespace

// A pair of touching colliders, at least one a trigger; `a` has the lower id.
// The entries stay valid while the pair is listed: removing a collider drops its pairs.
struct ZonePair {
    uint64_t a = 0;
    uint64_t b = 0;
    ColliderEntry* first = nullptr;
    ColliderEntry* second = nullptr;
    bool operator<(const ZonePair& other) const { return a != other.a ? a < other.a : b < other.b; }
    bool operator==(const ZonePair& other) const { return a == other.a && b == other.b; }
};

// A zone callback to deliver: handles, as callbacks may destroy either collider.
struct ZoneEvent {
    Ref<Collider> first;
    Ref<Collider> second;
    int kind = ZoneEnter;
};

struct PhysicsWorld::State {
    // Records first: Bullet's world lets go of them in ~State before they are freed.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<JointEntry>> joints;
    std::vector<ZonePair> zones;   // sorted
    std::vector<ColliderEntry*> touching;
    // Kept between steps so that a step allocates nothing once warm.
    std::vector<ColliderEntry*> changedScratch;
    std::vector<ZonePair> zonesScratch;
    std::vector<ZoneEvent> events;
    std::vector<Ref<Behaviour>> told;
    std::vector<BodyPart> partsScratch;
    // Bodies in write-back order: by depth in their hierarchy, then registration.
    std::vector<BodyEntry*> writeOrder;
    bool writeOrderDirty = true;
    uint64_t nextId = 1;
    uint32_t stamp = 0;
    bool attachmentsDirty = false;
    int addedThisSync = 0;         // colliders that entered the broadphase during the current sync
    uint64_t syncedAt = 0;         // the scene's change count when the colliders were last synced
    // The change count when every body's pose last agreed with its transform (after a
    // sync of the bodies or a write-back): with no write since, no body was moved by code.
    uint64_t posesSyncedAt = 0;
    std::vector<const BodyEntry*> writtenScratch;   // the bodies written back in this step
    // Some collider changed, came or moved since the last zone update (FindZonePairs).
    bool zonesDirty = true;

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    State() {
        CapsuleBoxAlgorithm::Register(dispatcher);
        // Moved proxies are paired in one pass of the step, not one tree search each.
        broadphase.m_deferedcollide = true;
        // Only moving bodies have their bounds refreshed by the step; colliders are
        // placed by SyncCollider when they move, and sleep as far as Bullet knows.
        world.setForceUpdateAllAabbs(false);
        // Six solver passes a step, as the common engine does by default (Bullet's 10
        // cost a ragdoll's step nearly half again).
        world.getSolverInfo().m_numIterations = 6;
        // A body that has stayed slow for 0.4 s goes to sleep, as in the common engine
        // (Bullet waits 2 s, stepping a body at rest a hundred times more).
        gDeactivationTime = 0.4f;
    }

    ~State() {
        for (auto& joint : joints) {
            if (joint->constraint) world.removeConstraint(joint->constraint.get());
            joint->joint->entry = nullptr;
        }
        for (auto& body : bodies) {
            if (body->inWorld) world.removeRigidBody(body->rigid.get());
            body->body->entry = nullptr;
        }
        for (auto& collider : colliders) {
            if (collider->inWorld) world.removeCollisionObject(collider->bullet.get());
            collider->collider->entry = nullptr;
        }
    }
};

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

namespace {
const bool reset = RunReset::Register([] { PhysicsWorld::Get().Reset(); });
}  // namespace

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Reset() {
    // The old world goes first: two at once would double the peak memory.
    state.reset();
    state = std::make_unique<State>();
    installed = false;
}

void PhysicsWorld::Install() {
    if (installed || !Engine::Exists()) return;
    Engine::Current().AddSystem(*this);
    installed = true;
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() { return state->world; }

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
    const ColliderEntry* entry = EntryOf(object);
    return entry ? entry->collider : nullptr;
}

// ---- Registration ----------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider.entry) return;
    Install();
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->object = &collider.gameObject();
    entry->transform = &collider.transform();
    entry->id = state->nextId++;
    entry->bullet = std::make_unique<btCollisionObject>();
    entry->bullet->setUserPointer(entry.get());
    entry->bullet->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    entry->bullet->setActivationState(ISLAND_SLEEPING);   // Bullet leaves its bounds alone
    entry->bullet->setFriction(kFriction);
    collider.entry = entry.get();
    state->colliders.push_back(std::move(entry));
    state->attachmentsDirty = true;
    state->zonesDirty = true;
    SceneChanges::Note();
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderEntry* entry = collider.entry;
    if (!entry) return;
    if (entry->inWorld) state->world.removeCollisionObject(entry->bullet.get());
    std::erase_if(state->zones, [entry](const ZonePair& pair) { return pair.a == entry->id || pair.b == entry->id; });
    for (auto& held : state->colliders) std::erase(held->zoneTouching, entry);
    if (entry->body) {
        std::erase(entry->body->colliders, entry);
        entry->body->partsChanged = true;
    }
    collider.entry = nullptr;
    std::erase_if(state->colliders, [entry](const auto& held) { return held.get() == entry; });
    state->attachmentsDirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.entry) return;
    Install();
    auto entry = std::make_unique<BodyEntry>();
    entry->body = &body;
    entry->id = state->nextId++;
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, &entry->empty);
    info.m_friction = kFriction;
    entry->rigid = std::make_unique<btRigidBody>(info);
    entry->rigid->setUserPointer(nullptr);
    body.entry = entry.get();
    state->bodies.push_back(std::move(entry));
    state->attachmentsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyEntry* entry = body.entry;
    if (!entry) return;
    DropJointsOf(*entry);
    if (entry->inWorld) state->world.removeRigidBody(entry->rigid.get());
    for (auto& collider : state->colliders)
        if (collider->body == entry) collider->body = nullptr;
    for (auto& joint : state->joints)
        if (joint->own == entry) joint->own = nullptr;
    std::erase(state->writeOrder, entry);
    body.entry = nullptr;
    std::erase_if(state->bodies, [entry](const auto& held) { return held.get() == entry; });
    state->attachmentsDirty = true;
}

void PhysicsWorld::Add(CharacterJoint& joint) {
    if (joint.entry) return;
    Install();
    auto entry = std::make_unique<JointEntry>();
    entry->joint = &joint;
    joint.entry = entry.get();
    state->joints.push_back(std::move(entry));
    state->attachmentsDirty = true;
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
    JointEntry* entry = joint.entry;
    if (!entry) return;
    if (entry->constraint) state->world.removeConstraint(entry->constraint.get());
    joint.entry = nullptr;
    std::erase_if(state->joints, [entry](const auto& held) { return held.get() == entry; });
}

void PhysicsWorld::DropJointsOf(BodyEntry& body) {
    for (auto& joint : state->joints) {
        if (joint->a != &body && joint->b != &body) continue;
        if (joint->constraint) state->world.removeConstraint(joint->constraint.get());
        joint->constraint.reset();
        joint->a = joint->b = nullptr;
    }
}

// ---- Colliders -------------------------------------------------------------------

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 scale) {
    const Vector3 size = glm::abs(scale);
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 half = glm::max(glm::abs(shape.size) * size * 0.5f, Vector3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(std::abs(shape.radius) * std::max({size.x, size.y, size.z}), 1e-4f));
    case ColliderShape::Kind::Capsule: {
        const int axis = shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
        const float along = size[axis];
        const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
        const float radius = std::max(std::abs(shape.radius) * across, 1e-4f);
        const float cylinder = std::max(std::abs(shape.height) * along - 2.0f * radius, 0.0f);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    }
    return std::make_unique<btSphereShape>(0.5f);
}

namespace {

// Whether every level of the transform chain above (and at) `transform` still holds
// the values and parent read into `chain`.
bool ChainMatches(const Transform* transform, const std::vector<TransformLink>& chain) {
    const Transform* at = transform;
    if (chain.empty()) return false;
    // Nothing in the chain written since it was read: the values are the same.
    if (chain.front().transform == transform && transform->PlacedAt() == chain.front().placedAt) return true;
    for (const TransformLink& link : chain) {
        if (at != link.transform || at->localPosition != link.position || at->localRotation != link.rotation ||
            at->localScale != link.scale)
            return false;
        at = at->parent();
        if (at != link.parent) return false;
    }
    return at == nullptr;
}

// Whether every level of a chain has one positive scale on all axes, and their product.
bool EvenScale(const std::vector<TransformLink>& chain, float& scale) {
    scale = 1.0f;
    for (const TransformLink& link : chain) {
        if (!(link.scale.x > 0.0f && link.scale.x == link.scale.y && link.scale.y == link.scale.z)) return false;
        scale *= link.scale.x;
    }
    return true;
}

// A collider on its body's own object stands where the body's last placed or written
// pose says, while the transform chain is still the one read with that pose and its
// scales are uniform and positive (so the world matrix is position, rotation and one
// scale): the common case after a write-back, without walking the chain's matrices.
bool PlacedByBody(const ColliderEntry& entry, Vector3 center, Vector3& position, Quaternion& rotation) {
    const BodyEntry* body = entry.body;
    float scale = 1.0f;
    if (!body || !body->placed || &body->body->transform() != entry.transform) return false;
    if (!ChainMatches(entry.transform, body->chain) || !EvenScale(body->chain, scale)) return false;
    position = body->lastPosition + body->lastRotation * (center * scale);
    rotation = body->lastRotation;
    return true;
}

// Writes a body's world pose into its transform. Below a body written just before in
// this step whose chain is evenly scaled, the local values follow from that body's
// pose; otherwise the transform works them out from its parent's matrices.
void WritePose(Transform& transform, Vector3 position, Quaternion rotation, const std::vector<const BodyEntry*>& written) {
    const Transform* parent = transform.parent();
    for (const BodyEntry* above : written) {
        float scale = 1.0f;
        if (&above->body->transform() != parent || !EvenScale(above->chain, scale)) continue;
        const Quaternion back = glm::inverse(above->lastRotation);
        transform.localPosition = back * (position - above->lastPosition) / scale;
        transform.localRotation = glm::normalize(back * rotation);
        return;
    }
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

void ReadChain(const Transform* transform, std::vector<TransformLink>& chain) {
    chain.clear();
    for (const Transform* at = transform; at; at = at->parent())
        chain.push_back({at, at->parent(), at->localPosition, at->localRotation, at->localScale});
    if (transform) chain.front().placedAt = transform->PlacedAt();
}

}  // namespace

void PhysicsWorld::RefreshAttachments() {
    if (!state->attachmentsDirty) return;
    state->attachmentsDirty = false;
    for (auto& body : state->bodies) {
        body->colliders.clear();
        body->partsChanged = true;
    }
    for (auto& entry : state->colliders) {
        const Rigidbody* body = entry->collider->GetComponent<Rigidbody>();
        entry->body = body ? body->entry : nullptr;
        if (entry->body) entry->body->colliders.push_back(entry.get());
    }
    for (auto& joint : state->joints) {
        const Rigidbody* own = joint->joint->GetComponent<Rigidbody>();
        joint->own = own ? own->entry : nullptr;
    }
    state->writeOrderDirty = true;
}

void PhysicsWorld::SyncColliders() {
    // Placement, sizes and flags are all counted writes (transforms, layers, activity,
    // collider fields, registration): with no write since the last sync, every entry
    // is already in line and the walk is skipped.
    const uint64_t changes = SceneChanges::Count();
    if (state->syncedAt == changes && !state->attachmentsDirty) return;
    RefreshAttachments();
    state->addedThisSync = 0;
    for (auto& entry : state->colliders) SyncCollider(*entry);
    // Colliders inserted one by one leave a lopsided tree that every ray walks; a
    // rebuild after many insertions at once (a scene loading) keeps queries short.
    // A few re-added ones (resized, re-enabled) are not worth a rebuild.
    if (state->addedThisSync >= 16) state->broadphase.optimize();
    state->syncedAt = changes;
}

void PhysicsWorld::SyncCollider(ColliderEntry& entry) {
    Collider& collider = *entry.collider;
    btCollisionObject& object = *entry.bullet;
    const bool wasPart = entry.IsBodyPart();
    const BodyPart partBefore = entry.Part();
    if (!collider.isEnabled || !entry.object->activeInHierarchy()) {
        if (entry.inWorld) {
            state->world.removeCollisionObject(&object);
            entry.changed = true;
            state->zonesDirty = true;
        }
        entry.inWorld = false;
        if (entry.body && wasPart) entry.body->partsChanged = true;
        return;
    }
    const int layer = entry.object->layer;
    entry.layerBit = layer >= 0 && layer <= 31 ? static_cast<int>(1u << layer) : 0;
    if (entry.trigger != collider.isTrigger) {
        entry.changed = true;
        state->zonesDirty = true;
    }
    entry.trigger = collider.isTrigger;

    const bool moved = !ChainMatches(entry.transform, entry.chain) || collider.center != entry.centerKey;
    if (moved) {
        ReadChain(entry.transform, entry.chain);
        entry.centerKey = collider.center;
        entry.scale = entry.transform->lossyScale();
    }
    const ColliderShape shape = collider.Shape();
    const bool reshaped = !entry.hasShape || shape != entry.shapeKey || entry.scale != entry.shapeScale;
    const bool queryOnly = entry.trigger || entry.body;
    const bool regroup = queryOnly != entry.queryOnly;
    if (entry.inWorld && (reshaped || regroup)) {
        state->world.removeCollisionObject(&object);
        entry.inWorld = false;
    }
    if (reshaped) {
        entry.shape = MakeShape(shape, entry.scale);
        entry.shapeKey = shape;
        entry.shapeScale = entry.scale;
        entry.hasShape = true;
        object.setCollisionShape(entry.shape.get());
    }
    if (moved || reshaped || !entry.inWorld) {
        entry.changed = true;
        state->zonesDirty = true;
    }
    if (moved || !entry.inWorld) {
        Vector3 position;
        Quaternion rotation;
        if (!PlacedByBody(entry, collider.center, position, rotation)) {
            const Transform& transform = *entry.transform;
            position = transform.TransformPoint(collider.center);
            rotation = transform.rotation();
        }
        object.setWorldTransform(Pose(position, rotation));
    }
    if (!entry.inWorld) {
        entry.queryOnly = queryOnly;
        state->world.addCollisionObject(&object, queryOnly ? queryGroup : solidGroup, queryOnly ? 0 : bodyGroup);
        entry.inWorld = true;
        ++state->addedThisSync;
    } else if (moved) {
        state->world.updateSingleAabb(&object);
    }
    if (entry.body && (wasPart != entry.IsBodyPart() || (wasPart && partBefore != entry.Part())))
        entry.body->partsChanged = true;
}

// ---- Bodies and joints -----------------------------------------------------------

BodyEntry* PhysicsWorld::SyncBodies(Rigidbody* wanted) {
    SyncColliders();
    SyncJoints(true);
    const bool moved = SceneChanges::Count() != state->posesSyncedAt;
    for (auto& entry : state->bodies) SyncBody(*entry, moved);
    state->posesSyncedAt = SceneChanges::Count();
    SyncJoints(false);
    if (!wanted || !wanted->entry || !wanted->entry->inWorld) return nullptr;
    return wanted->entry;
}

void PhysicsWorld::RebuildBodyShape(BodyEntry& entry) {
    entry.parts.clear();
    entry.compound.reset();
    btCollisionShape* shape = &entry.empty;
    for (const BodyPart& part : entry.partsKey) entry.parts.push_back(MakeShape(part.shape, part.scale));
    if (NeedsCompound(entry.partsKey)) {
        entry.compound = std::make_unique<btCompoundShape>();
        for (size_t i = 0; i < entry.parts.size(); ++i) {
            const BodyPart& part = entry.partsKey[i];
            entry.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(part.center * part.scale)),
                                          entry.parts[i].get());
        }
        shape = entry.compound.get();
    } else if (!entry.parts.empty()) {
        shape = entry.parts.front().get();
    }
    const Vector3 massOffset = entry.parts.size() == 1 ? entry.partsKey.front().center * entry.partsKey.front().scale
                                                       : Vector3(0.0f);
    btRigidBody& rigid = *entry.rigid;
    rigid.setCollisionShape(shape);
    if (massOffset != entry.massOffset) {
        entry.massOffset = massOffset;
        // A body already placed keeps its transform's pose.
        if (entry.placed) PlaceRigid(entry, entry.lastPosition, entry.lastRotation);
    }
    const Rigidbody& body = *entry.body;
    if (body.isKinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(body.mass, minimumMass);
        btVector3 inertia(0, 0, 0);
        if (shape != &entry.empty) shape->calculateLocalInertia(mass, inertia);
        if (inertia.isZero()) inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(mass, inertia);
        rigid.forceActivationState(ACTIVE_TAG);
    }
    rigid.updateInertiaTensor();
    entry.kinematicKey = body.isKinematic;
    entry.massKey = body.mass;
    entry.built = true;
}

void PhysicsWorld::SyncBody(BodyEntry& entry, bool mayHaveMoved) {
    Rigidbody& body = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    if (!body.gameObject().activeInHierarchy()) {
        if (entry.inWorld) state->world.removeRigidBody(&rigid);
        entry.inWorld = false;
        return;
    }
    bool rebuild = !entry.built || body.isKinematic != entry.kinematicKey || body.mass != entry.massKey;
    if (entry.partsChanged) {
        entry.partsChanged = false;
        std::vector<BodyPart>& parts = state->partsScratch;
        parts.clear();
        for (const ColliderEntry* collider : entry.colliders)
            if (collider->IsBodyPart()) parts.push_back(collider->Part());
        if (parts != entry.partsKey) {
            std::swap(parts, entry.partsKey);
            rebuild = true;
        }
    }
    if (rebuild) {
        if (entry.inWorld) state->world.removeRigidBody(&rigid);
        entry.inWorld = false;
        RebuildBodyShape(entry);
    }
    // Moved by code: some level of the transform's chain differs from what was read
    // when the pose was last placed or written back.
    const bool firstPlacement = !entry.placed;
    const Transform& transform = body.transform();
    if (firstPlacement || (mayHaveMoved && !ChainMatches(&transform, entry.chain))) {
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        if (body.isKinematic || firstPlacement || !SamePose(position, rotation, entry.lastPosition, entry.lastRotation)) {
            PlaceRigid(entry, position, rotation);
            entry.lastPosition = position;
            entry.lastRotation = rotation;
            entry.placed = true;
            if (!body.isKinematic) rigid.activate(true);
        }
        ReadChain(&transform, entry.chain);
    }
    if (!entry.inWorld) {
        if (body.useGravity) rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        else rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        state->world.addRigidBody(&rigid, bodyGroup, solidGroup | bodyGroup);
        entry.inWorld = true;
        if (firstPlacement && !body.isKinematic) rigid.setLinearVelocity(ToBullet(body.initialVelocity));
    }
    const btVector3 gravity = body.useGravity ? ToBullet(Physics::gravity) : btVector3(0, 0, 0);
    // A body asleep in weightlessness wakes when gravity is switched on for it.
    if (gravity != rigid.getGravity() && !body.isKinematic) rigid.activate(true);
    rigid.setGravity(gravity);
}

void PhysicsWorld::SyncJoints(bool tearDownOnly) {
    for (auto& held : state->joints) {
        JointEntry& entry = *held;
        CharacterJoint& joint = *entry.joint;
        BodyEntry* a = joint.gameObject().activeInHierarchy() ? entry.own : nullptr;
        const bool wantsOther = joint.connectedBody.Raw() != nullptr;
        Rigidbody* other = joint.connectedBody.Get();
        BodyEntry* b = other && other->gameObject().activeInHierarchy() ? other->entry : nullptr;
        const bool ready = a && (!wantsOther || b) && a != b;
        if (entry.constraint && (!ready || a != entry.a || b != entry.b)) {
            state->world.removeConstraint(entry.constraint.get());
            entry.constraint.reset();
            entry.a = entry.b = nullptr;
        }
        if (tearDownOnly || entry.constraint || !ready || !a->inWorld || (b && !b->inWorld)) continue;

        const Transform& transform = joint.transform();
        const Vector3 anchor = transform.TransformPoint(joint.anchor);
        Vector3 twist = transform.TransformDirection(joint.axis);
        if (glm::length(twist) < 1e-6f) twist = transform.right();
        twist = glm::normalize(twist);
        Vector3 swing = transform.TransformDirection(joint.swingAxis);
        swing -= twist * glm::dot(swing, twist);
        if (glm::length(swing) < 1e-6f) swing = std::abs(twist.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        swing = glm::normalize(swing - twist * glm::dot(swing, twist));
        const Vector3 third = glm::cross(twist, swing);
        const btMatrix3x3 basis(twist.x, swing.x, third.x, twist.y, swing.y, third.y, twist.z, swing.z, third.z);
        const btTransform frame(basis, ToBullet(anchor));
        btRigidBody& rigidA = *a->rigid;
        btRigidBody& rigidB = b ? *b->rigid : btTypedConstraint::getFixedBody();
        const btTransform frameA = rigidA.getWorldTransform().inverse() * frame;
        const btTransform frameB = b ? rigidB.getWorldTransform().inverse() * frame : frame;
        entry.constraint = std::make_unique<btConeTwistConstraint>(rigidA, rigidB, frameA, frameB);
        const float swingRadians = std::max(joint.swingLimit, 0.0f) * Mathf::Deg2Rad;
        entry.constraint->setLimit(swingRadians, swingRadians, std::max(joint.twistLimit, 0.0f) * Mathf::Deg2Rad);
        state->world.addConstraint(entry.constraint.get(), true);
        entry.a = a;
        entry.b = b;
    }
}

void PhysicsWorld::WriteBackBodies() {
    // Parents first: writing a parent carries its children, whose own pose follows.
    // The order is kept and sorted again only when a body's depth changed.
    std::vector<BodyEntry*>& order = state->writeOrder;
    if (state->writeOrderDirty) {
        state->writeOrderDirty = false;
        order.clear();
        for (auto& entry : state->bodies) order.push_back(entry.get());
        for (BodyEntry* entry : order) entry->depth = -1;
    }
    bool resort = false;
    for (BodyEntry* entry : order) {
        const int depth = Depth(entry->body->transform());
        if (depth != entry->depth) resort = true;
        entry->depth = depth;
    }
    if (resort)
        std::sort(order.begin(), order.end(), [](const BodyEntry* x, const BodyEntry* y) {
            return x->depth != y->depth ? x->depth < y->depth : x->id < y->id;
        });
    // A sleeping body has not moved since it was last written; it is written again
    // only when a body above it was, which carried it along.
    std::vector<const BodyEntry*>& written = state->writtenScratch;
    written.clear();
    for (BodyEntry* entry : order) {
        if (!entry->inWorld || entry->body->isKinematic) continue;
        Transform& transform = entry->body->transform();
        if (!entry->rigid->isActive() && !CarriedBy(transform, written)) continue;
        const btTransform& pose = entry->rigid->getWorldTransform();
        entry->lastRotation = glm::normalize(FromBullet(pose.getRotation()));
        entry->lastPosition = FromBullet(pose.getOrigin()) - entry->lastRotation * entry->massOffset;
        WritePose(transform, entry->lastPosition, entry->lastRotation, written);
        ReadChain(&transform, entry->chain);
        written.push_back(entry);
    }
    state->posesSyncedAt = SceneChanges::Count();
}

// ---- Stepping and zones ----------------------------------------------------------

void PhysicsWorld::PhysicsStep(float seconds) {
    if (seconds <= 0.0f) return;
    SyncBodies();
    state->world.setGravity(ToBullet(Physics::gravity));
    // With every body asleep a step would change nothing: a sleeping body keeps its
    // pose and its clock, and only an awake one can wake it. Bodies that code moved,
    // pushed or added were woken by the sync above.
    if (AnyBodyAwake()) {
        state->world.stepSimulation(seconds, 0, seconds);
        WriteBackBodies();
        SyncColliders();
    }
    UpdateZones();
}

bool PhysicsWorld::AnyBodyAwake() const {
    for (const auto& entry : state->bodies)
        if (entry->inWorld && entry->rigid && entry->rigid->isActive()) return true;
    return false;
}

void PhysicsWorld::FindZonePairs(std::vector<ZonePair>& now) {
    // A trigger that has not changed keeps what it touched, and only the colliders that
    // changed since the last update are tested against it again: a level's large static
    // triggers would otherwise be tested against everything on every step.
    std::vector<ColliderEntry*>& changed = state->changedScratch;
    changed.clear();
    for (auto& held : state->colliders)
        if (held->changed) changed.push_back(held.get());
    now.clear();
    for (auto& held : state->colliders) {
        ColliderEntry& trigger = *held;
        if (!trigger.inWorld || !trigger.trigger) continue;
        if (trigger.changed || !trigger.zoneKnown) {
            state->touching.clear();
            ZoneCollector collector(trigger, ++state->stamp, state->touching);
            state->world.contactTest(trigger.bullet.get(), collector);
            trigger.zoneTouching = state->touching;
            trigger.zoneKnown = true;
        } else {
            for (ColliderEntry* other : changed) {
                if (other == &trigger) continue;
                std::erase(trigger.zoneTouching, other);
                if (Touches(trigger, *other)) trigger.zoneTouching.push_back(other);
            }
        }
        for (ColliderEntry* other : trigger.zoneTouching) {
            const bool lower = trigger.id < other->id;
            ColliderEntry& first = lower ? trigger : *other;
            ColliderEntry& second = lower ? *other : trigger;
            now.push_back({first.id, second.id, &first, &second});
        }
    }
    for (auto& held : state->colliders) held->changed = false;
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
}

void PhysicsWorld::UpdateZones() {
    std::vector<ZonePair>& now = state->zonesScratch;
    if (state->zonesDirty) {
        FindZonePairs(now);
        state->zonesDirty = false;
    } else {
        // No collider changed, came or moved since the last update: the same pairs touch
        // (a collider taken out took its own pairs along).
        now.assign(state->zones.begin(), state->zones.end());
    }

    // A pair whose sides take no such callback makes no event (a resting pair no one
    // asks about costs a comparison of a count a step).
    std::vector<ZoneEvent>& events = state->events;
    events.clear();
    const auto note = [&events](const ZonePair& pair, int kind) {
        if (!Listens(*pair.first, kind) && !Listens(*pair.second, kind)) return;
        events.push_back({Ref<Collider>(pair.first->collider), Ref<Collider>(pair.second->collider), kind});
    };
    const std::vector<ZonePair>& before = state->zones;
    size_t i = 0, j = 0;
    while (i < now.size() || j < before.size()) {
        if (j == before.size() || (i < now.size() && now[i] < before[j])) note(now[i++], ZoneEnter);
        else if (i == now.size() || before[j] < now[i]) note(before[j++], ZoneExit);
        else {
            note(now[i++], ZoneStay);
            ++j;
        }
    }
    std::swap(state->zones, now);
    // Callbacks may move, disable or destroy colliders; each event re-checks its pair.
    for (const ZoneEvent& event : events) {
        Send(event.first, event.second, event.kind);
        Send(event.second, event.first, event.kind);
    }
    events.clear();
}

bool PhysicsWorld::Listens(ColliderEntry& entry, int kind) {
    RefreshListeners(entry);
    return (entry.listenKinds & KindBit(kind)) != 0;
}

bool PhysicsWorld::Touches(ColliderEntry& trigger, ColliderEntry& other) {
    if (!other.inWorld || other.object == trigger.object) return false;
    const btBroadphaseProxy* a = trigger.bullet->getBroadphaseHandle();
    const btBroadphaseProxy* b = other.bullet->getBroadphaseHandle();
    if (!a || !b || !TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax)) return false;
    // A collider whose bounds lie wholly inside a box trigger touches it: the common case
    // of bodies within a large zone, which the contact test would measure at length.
    if (const btCollisionShape* shape = trigger.bullet->getCollisionShape();
        shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto* box = static_cast<const btBoxShape*>(shape);
        const btTransform toLocal = trigger.bullet->getWorldTransform().inverse();
        const btVector3 half = box->getHalfExtentsWithMargin();
        bool inside = true;
        for (int corner = 0; corner < 8 && inside; ++corner) {
            const btVector3 point((corner & 1) ? b->m_aabbMax.x() : b->m_aabbMin.x(),
                                  (corner & 2) ? b->m_aabbMax.y() : b->m_aabbMin.y(),
                                  (corner & 4) ? b->m_aabbMax.z() : b->m_aabbMin.z());
            const btVector3 local = toLocal * point;
            inside = std::abs(local.x()) <= half.x() && std::abs(local.y()) <= half.y() && std::abs(local.z()) <= half.z();
        }
        if (inside) return true;
    }
    state->touching.clear();
    ZoneCollector collector(trigger, ++state->stamp, state->touching);
    state->world.contactPairTest(trigger.bullet.get(), other.bullet.get(), collector);
    return !state->touching.empty();
}

void PhysicsWorld::Send(const Ref<Collider>& self, const Ref<Collider>& other, int kind) {
    if (!self || !other || !self->entry) return;
    ColliderEntry& entry = *self->entry;
    if (!Listens(entry, kind)) return;
    // Handles first: a callback may destroy the other behaviours, the colliders or the objects.
    std::vector<Ref<Behaviour>>& told = state->told;
    told.clear();
    for (const ZoneListener& listener : entry.listeners)
        if (listener.kinds & KindBit(kind)) told.emplace_back(listener.behaviour);
    for (const Ref<Behaviour>& behaviour : told)
        if (behaviour && other && behaviour->isActiveAndEnabled()) ZoneCall::Send(*behaviour, *other, kind);
    told.clear();
}

void PhysicsWorld::RefreshListeners(ColliderEntry& entry) {
    // No component attached or taken off anywhere since the last check.
    const uint64_t componentChanges = ComponentChanges::Count();
    if (entry.listenersKnown && entry.listenersAt == componentChanges) return;
    entry.listenersAt = componentChanges;
    const auto& components = entry.object->Components();
    bool same = entry.listenersKnown && entry.componentIds.size() == components.size();
    for (size_t i = 0; same && i < components.size(); ++i) same = components[i]->GetInstanceID() == entry.componentIds[i];
    if (same) return;
    entry.listenersKnown = true;
    entry.componentIds.clear();
    entry.listeners.clear();
    entry.listenKinds = 0;
    for (const auto& component : components) {
        entry.componentIds.push_back(component->GetInstanceID());
        auto* behaviour = component->As<Behaviour>();
        if (!behaviour) continue;
        const uint8_t kinds = OverriddenZoneCallbacks(*behaviour);
        if (kinds == 0) continue;
        entry.listeners.push_back({behaviour, kinds});
        entry.listenKinds |= kinds;
    }
}
