#include "platform/physics/CapsuleBoxAlgorithm.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <gmock/gmock.h>
#include <random>
#include <vector>

namespace {

using Contact = CapsuleBoxAlgorithm::Contact;

const btVector3 kHalf(1.0f, 0.5f, 2.0f);
constexpr btScalar kReach = 0.02f;

struct Found {
    int count = 0;
    Contact contacts[CapsuleBoxAlgorithm::maxContacts];
};

Found ContactsOf(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half = kHalf) {
    Found found;
    found.count = CapsuleBoxAlgorithm::Contacts(half, a, b, radius, kReach, found.contacts);
    return found;
}

// The distance of a point from the box, by clamping.
btScalar OutsideDistance(const btVector3& half, const btVector3& p) {
    btVector3 excess;
    for (int i = 0; i < 3; ++i) excess[i] = std::max(std::abs(p[i]) - half[i], btScalar(0));
    return excess.length();
}

bool OnSurface(const btVector3& half, const btVector3& p) {
    bool onFace = false;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(p[i]) > half[i] + 1e-4f) return false;
        onFace = onFace || std::abs(std::abs(p[i]) - half[i]) < 1e-4f;
    }
    return onFace;
}

TEST(CapsuleBoxContacts, TheNearestContactMatchesASampledSegmentAndLiesOnTheBox) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    std::uniform_real_distribution<float> size(0.05f, 0.6f);
    int touching = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const btVector3 half(size(random) * 3, size(random) * 3, size(random) * 3);
        const btVector3 a(coordinate(random), coordinate(random), coordinate(random));
        // Half the segments are spheres (no length), half capsules.
        const btVector3 b = trial % 2 ? a : btVector3(coordinate(random), coordinate(random), coordinate(random));
        btScalar sampled = std::numeric_limits<btScalar>::max();
        for (int k = 0; k <= 4000; ++k) sampled = std::min(sampled, OutsideDistance(half, a.lerp(b, k / 4000.0f)));
        if (sampled < 1e-3f) continue;   // the segment enters the box; checked below
        // A radius that puts the surfaces 0.01 apart, inside the reach.
        const btScalar radius = sampled - 0.01f;
        if (radius <= 0) continue;
        const Found found = ContactsOf(a, b, radius, half);
        SCOPED_TRACE(trial);
        ASSERT_GE(found.count, 1);
        const Contact& nearest = found.contacts[0];
        EXPECT_NEAR(nearest.distance, 0.01f, 2e-3f) << "the exact nearest is no farther than any sample";
        for (int k = 0; k < found.count; ++k) {
            const Contact& contact = found.contacts[k];
            EXPECT_TRUE(OnSurface(half, contact.pointOnBox));
            EXPECT_NEAR(contact.normal.length(), 1.0f, 1e-4f);
            EXPECT_LT(contact.distance, kReach);
            EXPECT_GE(contact.distance, nearest.distance - 1e-5f) << "the nearest comes first";
        }
        ++touching;
    }
    EXPECT_GT(touching, 1000) << "most trials reached the check";
}

TEST(CapsuleBoxContacts, ShapesAgainstTheBoxFacesEdgesAndCorners) {
    const btScalar r = 0.1f;
    struct Row {
        const char* name;
        btVector3 a, b;
        int count;
        btVector3 normal;     // of the first contact
        btScalar distance;    // of the first contact
    };
    const btScalar diagonal = 0.05f / std::sqrt(3.0f);
    const Row rows[] = {
        {"sphere above the top face", {0.3f, 0.61f, 0.2f}, {0.3f, 0.61f, 0.2f}, 1, {0, 1, 0}, 0.01f},
        {"sphere beside the -z face", {0, 0, -2.105f}, {0, 0, -2.105f}, 1, {0, 0, -1}, 0.005f},
        {"sphere off a corner", {1 + diagonal, 0.5f + diagonal, 2 + diagonal}, {1 + diagonal, 0.5f + diagonal, 2 + diagonal},
         1, btVector3(1, 1, 1).normalized(), -0.05f},
        {"sphere centre inside, nearest the +x face", {0.9f, 0, 0}, {0.9f, 0, 0}, 1, {1, 0, 0}, -0.2f},
        {"capsule lying along the top face", {-0.5f, 0.6f, -1}, {0.5f, 0.6f, 1}, 2, {0, 1, 0}, 0.0f},
        {"capsule tilted on the top face", {0, 0.6f, 0}, {0.5f, 1.2f, 0}, 1, {0, 1, 0}, 0.0f},
        {"capsule across the top face, both ends beyond it", {-3, 0.6f, 0}, {3, 0.6f, 0}, 2, {0, 1, 0}, 0.0f},
        // Its middle passes 0.07 from the edge; where it crosses the planes of the two
        // faces it is 0.1 from them, within reach too.
        {"capsule across an edge", {1.45f, 0.15f, 0}, {0.65f, 0.95f, 0}, 3, btVector3(1, 1, 0).normalized(),
         0.05f * std::sqrt(2.0f) - r},
        {"capsule core through the top face", {0, 0.4f, 0}, {0, 1.4f, 0}, 2, {0, 1, 0}, -0.2f},
        // Its middle passes 1e-4 outside the edge: still apart, however small the gap
        // beside the ends' distance from the box.
        {"capsule grazing an edge", {1.45f, 0.0501f, 0}, {0.55f, 0.9501f, 0}, 1, btVector3(1, 1, 0).normalized(),
         0.0002f / std::sqrt(2.0f) - r},
        // Its core enters the box's corner region only over its first tenth: that part
        // leaves upwards, 0.02 below the face at its deeper end.
        {"capsule core over the edge of a ledge", {0.9f, 0.49f, 0}, {1.9f, 0.39f, 0}, 2, {0, 1, 0}, -0.12f},
        {"sphere within reach", {0, 0.619f, 0}, {0, 0.619f, 0}, 1, {0, 1, 0}, 0.019f},
        {"sphere just out of reach", {0, 0.621f, 0}, {0, 0.621f, 0}, 0, {0, 0, 0}, 0},
        {"capsule just out of reach", {-0.5f, 0.621f, 0}, {0.5f, 0.621f, 0}, 0, {0, 0, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Found found = ContactsOf(row.a, row.b, r);
        ASSERT_EQ(found.count, row.count);
        if (row.count == 0) continue;
        EXPECT_NEAR(found.contacts[0].distance, row.distance, 1e-4f);
        // A gap of 1e-4 between coordinates near 1 leaves the normal good to about 1e-3.
        EXPECT_NEAR((found.contacts[0].normal - row.normal).length(), 0.0f, 1e-3f);
        for (int k = 0; k < found.count; ++k) EXPECT_TRUE(OnSurface(kHalf, found.contacts[k].pointOnBox));
    }
}

// The contacts' points on the box, by x.
std::vector<btVector3> PointsByX(const Found& found) {
    std::vector<btVector3> points;
    for (int k = 0; k < found.count; ++k) points.push_back(found.contacts[k].pointOnBox);
    std::sort(points.begin(), points.end(), [](const btVector3& p, const btVector3& q) { return p.x() < q.x(); });
    return points;
}

// A segment reaching into the box touches where its part inside is, never beside the box.
TEST(CapsuleBoxContacts, ACoreThroughTheBoxTouchesAtTheEndsOfItsPartInside) {
    const btVector3 ground(5, 0.5f, 5);
    const Found found = ContactsOf({4.5f, 0.45f, 0}, {5.5f, 0.40f, 0}, 0.1f, ground);
    ASSERT_EQ(found.count, 2);
    const auto points = PointsByX(found);
    EXPECT_NEAR((points[0] - btVector3(4.5f, 0.5f, 0)).length(), 0.0f, 1e-5f);
    EXPECT_NEAR((points[1] - btVector3(5.0f, 0.5f, 0)).length(), 0.0f, 1e-5f) << "where it leaves the box's side";
    EXPECT_NEAR(found.contacts[0].distance, 0.425f - 0.5f - 0.1f, 1e-5f) << "the deeper end first";
    EXPECT_NEAR(found.contacts[1].distance, 0.45f - 0.5f - 0.1f, 1e-5f);
    for (int k = 0; k < found.count; ++k) EXPECT_NEAR((found.contacts[k].normal - btVector3(0, 1, 0)).length(), 0.0f, 1e-6f);
}

TEST(CapsuleBoxContacts, AStretchLyingOnAFaceTouchesAtBothOfItsEnds) {
    // Along the top face: under the segment's two ends.
    const auto along = PointsByX(ContactsOf({-0.5f, 0.6f, -1}, {0.5f, 0.6f, 1}, 0.1f));
    ASSERT_EQ(along.size(), 2u);
    EXPECT_NEAR((along[0] - btVector3(-0.5f, 0.5f, -1)).length(), 0.0f, 1e-5f);
    EXPECT_NEAR((along[1] - btVector3(0.5f, 0.5f, 1)).length(), 0.0f, 1e-5f);

    // Across it, reaching beyond both sides: at the two edges it leaves the face by.
    const auto across = PointsByX(ContactsOf({-3, 0.6f, 0.5f}, {3, 0.6f, 0.5f}, 0.1f));
    ASSERT_EQ(across.size(), 2u);
    EXPECT_NEAR((across[0] - btVector3(-1, 0.5f, 0.5f)).length(), 0.0f, 1e-5f);
    EXPECT_NEAR((across[1] - btVector3(1, 0.5f, 0.5f)).length(), 0.0f, 1e-5f);
}

TEST(CapsuleBoxContacts, TheDispatcherUsesItForSpheresAndCapsulesAgainstBoxesBothWaysRound) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    CapsuleBoxAlgorithm::Register(dispatcher);
    btBoxShape box(btVector3(1, 1, 1));
    btBoxShape otherBox(btVector3(0.5f, 0.5f, 0.5f));
    btSphereShape sphere(0.5f);
    btCapsuleShape capsule(0.2f, 1.0f);
    btCollisionObject boxObject;
    btCollisionObject otherObject;
    boxObject.setCollisionShape(&box);
    const btTransform pose = btTransform::getIdentity();
    const struct {
        const char* name;
        btCollisionShape* shape;
        bool ours;
    } rows[] = {{"sphere", &sphere, true}, {"capsule", &capsule, true}, {"box", &otherBox, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        otherObject.setCollisionShape(row.shape);
        const btCollisionObjectWrapper boxSide(nullptr, &box, &boxObject, pose, -1, -1);
        const btCollisionObjectWrapper otherSide(nullptr, row.shape, &otherObject, pose, -1, -1);
        for (const bool boxFirst : {true, false}) {
            btCollisionAlgorithm* found = dispatcher.findAlgorithm(boxFirst ? &boxSide : &otherSide,
                                                                   boxFirst ? &otherSide : &boxSide, nullptr,
                                                                   BT_CONTACT_POINT_ALGORITHMS);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(dynamic_cast<CapsuleBoxAlgorithm*>(found) != nullptr, row.ours) << (boxFirst ? "box first" : "box second");
            found->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(found);
        }
    }
}

// The world uses these contacts for capsules and spheres on boxes.
using CapsuleBoxWorld = EngineTest;

Rigidbody& Capsule(const char* name, Vector3 at, Vector3 euler) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.transform().SetEulerAngles(euler);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.radius = 0.1f;
    capsule.height = 1.0f;
    return object.AddComponent<Rigidbody>();
}

TEST_F(CapsuleBoxWorld, ACapsuleDroppedOnTheGroundComesToRestLyingOnIt) {
    // One capsule enters the world before the ground and one after, so that the pair
    // meets the contact test both ways round.
    Rigidbody& lying = Capsule("Lying", {0, 2, 0}, {0, 30, 90});
    game->RunFrames(1);
    GameObject::Create("Ground").AddComponent<BoxCollider>().size = {20, 1, 20};   // top at 0.5
    Rigidbody& slanted = Capsule("Slanted", {4, 2, 0}, {0, 0, 60});   // lands on one end and falls over
    game->RunSeconds(4.0f);
    for (Rigidbody* body : {&lying, &slanted}) {
        SCOPED_TRACE(body->name());
        EXPECT_NEAR(body->transform().position().y, 0.6f, 0.02f) << "its side rests on the top face";
        const Vector3 axis = body->transform().rotation() * Vector3(0, 1, 0);
        EXPECT_NEAR(axis.y, 0.0f, 0.03f) << "lying level";
        EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.02f) << "at rest";
    }
}

TEST_F(CapsuleBoxWorld, ACapsuleLyingOnTheEdgeOfABoxTipsOffTheSideItsWeightIsOn) {
    GameObject::Create("Table").AddComponent<BoxCollider>().size = {2, 1, 2};   // top at 0.5, edge at x = 1
    // Level, across the edge, three quarters of it beyond: it tips and falls off.
    Rigidbody& over = Capsule("Over", {1.25f, 0.61f, 0}, {0, 0, 90});
    // Level, across the edge, three quarters of it on the box: it stays.
    Rigidbody& on = Capsule("On", {0.75f, 0.61f, 0.8f}, {0, 0, 90});
    game->RunSeconds(2.0f);
    EXPECT_LT(over.transform().position().y, 0.0f);
    EXPECT_NEAR(on.transform().position().y, 0.6f, 0.02f);
    EXPECT_NEAR(on.transform().position().x, 0.75f, 0.05f);
}

}  // namespace
