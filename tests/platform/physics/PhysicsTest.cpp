/*
 * Checks raycasts, sphere casts and sphere and box overlaps against small scenes whose answers can
 * be worked out by hand. The helpers put single colliders into the running engine; a test then
 * queries, changes an object or collider, and queries again. Most of those changes have no frame
 * run after them, because a query is expected to see the scene as it stands at the call. Destroy
 * is the exception: it takes effect only once a frame has ended. The last test reads its
 * colliders, bodies and joint from a content folder, so it loads the scene and runs a frame before
 * it looks anything up.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <array>
#include <gmock/gmock.h>
#include <set>

namespace {

// Absolute slack in world units, wide enough for float rounding and far smaller than the gaps the
// scenes leave between a hit and a miss.
constexpr float tolerance = 1e-3f;

// The object keeps the collider; the caller gets a reference so it can change the radius, trigger
// flag or enabled state later. The layer goes on the object, since that is what query masks are
// compared with.
SphereCollider& Ball(const char* name, Vector3 at, float radius = 0.5f, int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.layer = layer;
    object.transform().SetPosition(at);
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    return sphere;
}

// The size is the full edge length, so a size of 2 at x = 10 spans x 9..11.
BoxCollider& Box(const char* name, Vector3 at, Vector3 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
}

// The name of the nearest collider hit along +z from `origin`, "" for none.
std::string NearestAlongZ(Vector3 origin, int layerMask = Physics::DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    // A miss has to return here, before hit.collider is followed to a name.
    if (!Physics::Raycast(origin, {0, 0, 1}, hit, Physics::Infinity, layerMask, triggers)) return "";
    return hit.collider->name();
}

using PhysicsQueries = EngineTest;

// The ball's centre is at 10 and its radius is 0.5, so the ray enters at 10 - 0.5 = 9.5 and the
// normal points back at the origin. The limit of 9.4 further down falls just short of that
// surface.
TEST_F(PhysicsQueries, RayReportsPointNormalDistanceAndCollider) {
    SphereCollider& target = Ball("Target", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 9.5f, tolerance);
    EXPECT_NEAR(glm::distance(hit.point, Vector3(0, 0, 9.5f)), 0.0f, tolerance);
    EXPECT_NEAR(glm::distance(hit.normal, Vector3(0, 0, -1)), 0.0f, tolerance);
    EXPECT_EQ(hit.collider.Get(), &target);
    EXPECT_EQ(hit.transform.Get(), &target.transform());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.4f)) << "the hit lies beyond maxDistance";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1})) << "the collider lies behind the ray";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "a ray without a direction hits nothing";
}

TEST_F(PhysicsQueries, RaysAndSweepsStartingInsideAVolumeDoNotReportIt) {
    Ball("Sphere", {0, 0, 0}, 1.0f);
    Box("Box", {10, 0, 0}, {2, 2, 2});
    CapsuleCollider& capsule = GameObject::Create("Capsule").AddComponent<CapsuleCollider>();
    capsule.transform().SetPosition({20, 0, 0});
    // The three shapes stand 10 apart along x, so each ray along z can meet only one of them.
    // Starting 0.2 above the centre keeps the ray off the exact middle, where a direction from the
    // centre would be undefined.
    for (const float x : {0.0f, 10.0f, 20.0f}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(Physics::Raycast({x, 0.2f, 0}, {0, 0, 1}));
        EXPECT_TRUE(Physics::RaycastAll(Ray({x, 0.2f, 0}, {0, 0, 1})).empty());
        RaycastHit hit;
        EXPECT_FALSE(Physics::SphereCast({x, 0.2f, 0}, 0.1f, {0, 0, 1}, hit));
        // Proves the volume is really there; without this the misses above would also pass with no
        // collider at all.
        EXPECT_TRUE(Physics::Raycast({x, 0.2f, -5}, {0, 0, 1})) << "from outside it is hit";
    }
}

TEST_F(PhysicsQueries, RayHitsAMovedColliderWhereItIsNow) {
    // Each change happens between two queries in the same frame, with no physics step between.
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({0, 0, 10});
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({0, 0, 40});
    GameObject& part = GameObject::Create("Part");
    part.transform().SetParent(&holder.transform(), false);
    BoxCollider& box = part.AddComponent<BoxCollider>();
    // Four long in z around z = 10, so the box spans z 8..12 and the first ray hits at 8.
    box.size = {1, 1, 4};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, tolerance);

    // One change and the ray that checks it. An empty apply tests the result of the row before
    // from another origin.
    struct Change {
        const char* name;
        std::function<void()> apply;
        Vector3 rayOrigin;
        float wantDistance;   // < 0: nothing is hit
    };
    // A turn of 90 degrees about y lays the box's local x along world -z.
    const Change changes[] = {
        {"OwnRotation", [&] { part.transform().localRotation = Rotation::Euler({0, 90, 0}); }, {0, 0, 0}, 9.5f},
        {"OwnPosition", [&] { part.transform().localPosition = {3, 0, 0}; }, {3, 0, 0}, 9.5f},
        {"OldSpotEmpty", [] {}, {0, 0, 0}, -1.0f},
        {"ParentPosition", [&] { holder.transform().localPosition = {0, 0, 20}; }, {3, 0, 0}, 19.5f},
        {"Center", [&] { box.center = {1, 0, 0}; }, {3, 0, 0}, 18.5f},
        {"Size", [&] { box.size = {3, 1, 4}; }, {3, 0, 0}, 17.5f},
        {"ParentScale", [&] { holder.transform().localScale = {2, 2, 2}; }, {6, 0, 0}, 15.0f},
        {"UnscaledEdgeEmpty", [] {}, {1.5f, 0, 0}, -1.0f},   // the box now spans x 2..10
        // Local values kept under the new parent: the box spans z 37.5..40.5, x 1..5.
        {"Reparented", [&] { part.transform().SetParent(&other.transform(), false); }, {3, 0, 0}, 37.5f},
        {"NewParentInactive", [&] { other.SetActive(false); }, {3, 0, 0}, -1.0f},
        {"NewParentActiveAgain", [&] { other.SetActive(true); }, {3, 0, 0}, 37.5f},
    };
    // The changes add up, so the rows can't be reordered or run alone. After the turn, Center
    // moves the box from z 20 to 19 (front 18.5), and Size makes it 3 deep (front 17.5).
    // ParentScale doubles the offsets and the depth: centre 20 - 2 = 18, half depth 3, front 15.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        const bool found = Physics::Raycast(change.rayOrigin, {0, 0, 1}, hit);
        // A row that wants a miss stops here, because hit has no new distance to compare.
        if (change.wantDistance < 0.0f) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_NEAR(hit.distance, change.wantDistance, tolerance);
    }
}

TEST_F(PhysicsQueries, LayerMasksAndTriggerChoiceFilter) {
    // Along +z: an "Ignore Raycast" ball, a trigger, a layer 8 ball, then a default ball.
    Ball("Ignored", {0, 0, 2}, 0.5f, 2);
    // A trigger counts under UseGlobal in this scene, which is why the first row expects Zone and
    // not the solid ball behind it.
    Ball("Zone", {0, 0, 4}).isTrigger = true;
    Ball("Target", {0, 0, 6}, 0.5f, 8);
    Ball("Plain", {0, 0, 8});
    // Bit n of the mask lets layer n through, so 1 means layer 0 alone and 1 << 8 means layer 8
    // alone.
    struct Row {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        const char* want;
    };
    const Row rows[] = {
        {"DefaultSkipsIgnoreRaycast", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Zone"},
        {"AllLayers", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "Ignored"},
        {"TriggersIgnored", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Target"},
        {"OnlyLayer8", 1 << 8, QueryTriggerInteraction::Collide, "Target"},
        {"OnlyDefaultNoTriggers", 1, QueryTriggerInteraction::Ignore, "Plain"},
        {"NoLayers", 0, QueryTriggerInteraction::Collide, ""},
    };
    // Each row casts the same ray, so the answer is the first ball that passes both filters. For
    // TriggersIgnored, the mask drops Ignored at z 2 and the trigger choice drops Zone at z 4,
    // which leaves Target at z 6.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NearestAlongZ({0, 0, 0}, row.mask, row.triggers), row.want);
    }
    // The object's layer decides, read at query time.
    GameObject::Find("Plain")->layer = 8;
    // Starting at z = 7 puts the ray past Target, which ends at 6.5, and before Plain, which
    // begins at 7.5. From the origin, Target would answer for layer 8 and hide the change.
    EXPECT_EQ(NearestAlongZ({0, 0, 7}, 1, QueryTriggerInteraction::Ignore), "");
    EXPECT_EQ(NearestAlongZ({0, 0, 7}, 1 << 8, QueryTriggerInteraction::Ignore), "Plain");
}

TEST_F(PhysicsQueries, AllHitsFillAtMostTheArray) {
    // Centres at z 3, 5, 7, 9 and 11, so the ray enters the balls at 2.5, 4.5, 6.5, 8.5 and 10.5.
    for (int i = 0; i < 5; ++i) Ball(("Ball" + std::to_string(i)).c_str(), {0, 0, 3.0f + 2.0f * static_cast<float>(i)});
    Ball("Aside", {4, 0, 5});

    const std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    // Names are compared as a set, so the test does not depend on the order in which hits are
    // returned.
    std::set<std::string> names;
    for (const RaycastHit& hit : all) names.insert(hit.collider->name());
    EXPECT_EQ(names, (std::set<std::string>{"Ball0", "Ball1", "Ball2", "Ball3", "Ball4"}));

    // A span of three inside a larger array: the fourth slot is never written.
    std::array<RaycastHit, 4> buffer{};
    // A distance no ray can report, so any write to this slot would show.
    buffer[3].distance = -7.0f;
    // Which three of the five balls are returned is left open. The loop below only asks that they
    // differ and that each distance fits its own collider.
    const int count = Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), std::span(buffer.data(), 3));
    ASSERT_EQ(count, 3);
    std::set<const Collider*> distinct;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(buffer[i].collider);
        distinct.insert(buffer[i].collider.Get());
        EXPECT_NEAR(buffer[i].distance, buffer[i].collider->transform().position().z - 0.5f, tolerance);
    }
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_FLOAT_EQ(buffer[3].distance, -7.0f);

    std::array<RaycastHit, 8> roomy{};
    // Within 6 the ray reaches the surfaces at 2.5 and 4.5, but not the one at 6.5, though the
    // array has room for more.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), roomy, 6.0f), 2) << "maxDistance still limits";
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), std::span<RaycastHit>()), 0);

    std::array<Ref<Collider>, 2> two{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 7}, 3.0f, two), 2);
    // The sphere covers z 4..10. Ball0 ends at 3.5 and Ball4 begins at 10.5, so both stay out, and
    // Aside is about 4.5 away with a radius of only 0.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 3.0f).size(), 3u) << "Ball1..Ball3 lie within 3 of z = 7";
    std::array<RaycastHit, 2> swept{};
    EXPECT_EQ(Physics::SphereCastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), 0.2f, swept), 2);
}

TEST_F(PhysicsQueries, SphereCastAndOverlapsMeetVolumesARayMisses) {
    Ball("Offset", {0.8f, 0, 10});
    CapsuleCollider& capsule = GameObject::Create("Pillar").AddComponent<CapsuleCollider>();
    capsule.transform().SetPosition({-5, 0, 0});
    capsule.radius = 0.5f;
    capsule.height = 4.0f;
    // Turned by 45 degrees, the 2 x 2 slab points a corner along x at 5 + 1.41 = 6.41, while its
    // top stays at y = 0.1.
    BoxCollider& slab = Box("Slab", {5, 0, 0}, {2, 0.2f, 2});
    slab.transform().SetEulerAngles({0, 45, 0});

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    RaycastHit hit;
    // The plain ray passes 0.3 outside the ball. The sweep touches when the centres are 0.5 + 0.5
    // = 1 apart, and with 0.8 of that sideways, 0.6 is left along z: 10 - 0.6 = 9.4.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Offset");
    // The swept sphere touches the ball where their surfaces meet: 0.8 apart sideways.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(1.0f - 0.64f), 2e-2f);

    const auto names = [](const std::vector<Ref<Collider>>& found) {
        std::set<std::string> out;
        for (const auto& collider : found) out.insert(collider->name());
        return out;
    };
    // The cap is centred at y = 1.5. The probe lies 0.4 above and 0.9 beside it, about 0.985 away,
    // just under the summed radii of 1.
    EXPECT_EQ(names(Physics::OverlapSphere({-5, 1.9f, 0.9f}, 0.5f)), std::set<std::string>{"Pillar"})
        << "the capsule reaches 2 up, its cap rounded";
    EXPECT_TRUE(Physics::OverlapSphere({-5, 2.4f, 0}, 0.3f).empty());
    // Corners of the turned slab reach 1.41 along x; its unturned box would end at 1.
    EXPECT_EQ(names(Physics::OverlapBox({6.3f, 0, 0}, {0.1f, 0.1f, 0.1f})), std::set<std::string>{"Slab"});
    EXPECT_TRUE(Physics::OverlapBox({5, 0.5f, 0}, {3, 0.2f, 3}).empty());
    // OverlapBox takes half extents, unlike BoxCollider::size. A half height of 0.5 reaches from y
    // = 1 down to 0 and meets the slab; the probe before it stops at y = 0.3, above the slab's
    // top.
    EXPECT_EQ(names(Physics::OverlapBox({5, 0.5f, 0}, {0.1f, 0.5f, 0.1f}, Rotation::Euler({0, 0, 0}))),
              std::set<std::string>{"Slab"});
}

TEST_F(PhysicsQueries, DisabledInactiveAndDestroyedCollidersAreNeverHit) {
    SphereCollider& near = Ball("Near", {0, 0, 3});
    Ball("Far", {0, 0, 9});
    ASSERT_EQ(NearestAlongZ({0, 0, 0}), "Near");
    // Taken while Near is alive and held across its destruction, to see what its references read
    // as afterwards.
    RaycastHit kept;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kept));

    near.SetEnabled(false);
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Far");
    near.SetEnabled(true);
    near.gameObject().SetActive(false);
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Far");
    near.gameObject().SetActive(true);
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Near");
    // The ray at x = 0.3 passes outside a radius of 0.2 but inside 0.5, so the same ray tells the
    // two sizes apart.
    near.radius = 0.2f;
    EXPECT_EQ(NearestAlongZ({0.3f, 0, 0}), "Far") << "a shrunk sphere is missed where it no longer reaches";
    near.radius = 0.5f;
    EXPECT_EQ(NearestAlongZ({0.3f, 0, 0}), "Near");

    Object::Destroy(&near.gameObject());
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Near") << "alive until the end of the frame";
    game->RunFrames(1);
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Far");
    EXPECT_FALSE(kept.collider) << "a kept hit reads as absent once its collider is gone";
    EXPECT_FALSE(kept.transform);

    SphereCollider& gone = Ball("Gone", {0, 0, 5});
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Gone");
    // Removes only the collider and leaves its object alive. The next query comes with no frame
    // between, so the change has to count at once.
    Object::DestroyImmediate(&gone);
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "Far");
    game->RunFrames(3);
}

// Swaps the fixture's content for the physics folder; the rest of the engine setup is inherited.
class PhysicsContent : public EngineTest {
protected:
    std::string Content() override { return TestContent("physics"); }
};

TEST_F(PhysicsContent, ContentSetsColliderBodyAndJointFields) {
    // Loading has to succeed before anything is looked up, and the warning count below is taken
    // before the test makes changes of its own.
    ASSERT_TRUE(game->engine().LoadFirstScene());
    game->RunFrames(1);
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
    // The wall: 1 x 4 x 2 at centre (0, 0, 1), scaled 2 across, on the Target layer.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.9f, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, 1 << 8));
    EXPECT_EQ(hit.collider->name(), "Wall");
    EXPECT_NEAR(hit.distance, 10.0f, tolerance);
    // Half the width of 1, scaled by 2, puts the wall's edge at x = 1. The rays at 0.9 and 1.1
    // fall on either side of it, so a lost scale would fail the first.
    EXPECT_FALSE(Physics::Raycast({1.1f, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << 8));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1)) << "the wall is not on layer 0";

    EXPECT_EQ(Physics::OverlapSphere({0, 2.9f, -10}, 0.05f).size(), 1u) << "the zone's radius is 3";
    EXPECT_TRUE(Physics::OverlapSphere({6, 0, 1.4f}, 0.05f).empty()) << "the pole's collider is disabled";
    CapsuleCollider* pole = GameObject::Find("Pole")->GetComponent<CapsuleCollider>();
    // The same probe is asked before and after, so only the enabled flag can explain the different
    // answer.
    pole->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({6, 0, 1.4f}, 0.05f).size(), 1u) << "the pole lies along z, 3 long";

    const Rigidbody* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(crate->mass, 4.0f);
    EXPECT_TRUE(crate->isKinematic);
    EXPECT_FALSE(crate->useGravity);
    // The lid hangs from the kinematic crate by its joint instead of falling away.
    game->RunSeconds(1.0f);
    EXPECT_LT(glm::distance(GameObject::Find("Lid")->transform().position(), Vector3(0, 6, 0)), 0.6f);
}

}  // namespace
