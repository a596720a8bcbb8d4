/*
 * Runs rigid bodies through the engine's own frames and checks where they end up: forces, gravity,
 * resting, friction, joints, sleep, and colliders on moving bodies. Body and Ground build the
 * usual parts, a ball of radius 0.5 and a floor with its top at y = 0.5, so such a ball rests at y
 * = 1. Pushes and edits are made between runs, and RunFrames or RunSeconds then lets the physics
 * steps carry them out. Expected values come from simple mechanics, with wider slack where
 * contacts have to settle. Several tests add, swap or destroy components midway, so the order of
 * edits and runs is part of what they check.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

// The mass is left at its default, which the explosion test counts on being 1. Gravity is set
// before the caller runs a frame, so a body made without it never starts to fall.
Rigidbody& Body(const char* name, Vector3 at, bool useGravity = true) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.AddComponent<SphereCollider>().radius = 0.5f;
    auto& body = object.AddComponent<Rigidbody>();
    body.useGravity = useGravity;
    return body;
}

// A static box whose top lies at y = 0.5.
void Ground() { GameObject::Create("Ground").AddComponent<BoxCollider>().size = {20, 1, 20}; }

using Rigidbodies = EngineTest;

TEST_F(Rigidbodies, ExplosionPushesBodiesAwayWithFallOff) {
    Rigidbody& near = Body("Near", {1, 0, 0}, false);
    Rigidbody& mid = Body("Mid", {0, 0, -3}, false);
    Rigidbody& far = Body("Far", {0, 6, 0}, false);
    // At distance 1 the push is 10 x (1 - 1/5) = 8, at distance 3 it is 4, and at 6 it is past the
    // radius. The velocities are read with no frame run in between, so an impulse has to show at
    // once.
    for (Rigidbody* body : {&near, &mid, &far}) body->AddExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    // Impulse over unit mass: 10 x (1 - d / 5) straight away from the centre.
    EXPECT_NEAR(glm::distance(near.velocity(), Vector3(8, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(mid.velocity(), Vector3(0, 0, -4)), 0.0f, 1e-3f);
    EXPECT_EQ(far.velocity(), Vector3(0.0f)) << "beyond the radius";

    // The default mode is a force over one fixed step; heavier bodies move less.
    Rigidbody& heavy = Body("Heavy", {-2, 0, 0}, false);
    heavy.mass = 2.0f;
    // At distance 2 of 4, half of the 100 is left. A force of 50 for 0.02 s on 2 kg gives 0.5 m/s,
    // along -x because the body lies on that side.
    heavy.AddExplosionForce(100.0f, {0, 0, 0}, 4.0f);
    game->RunFrames(2);   // two frames of 1/60 s hold one fixed step of 0.02 s
    EXPECT_NEAR(heavy.velocity().x, -100.0f * 0.5f * 0.02f / 2.0f, 1e-3f);
    EXPECT_GT(near.transform().position().x, 1.0f) << "the body moved with its velocity";
    EXPECT_LT(mid.transform().position().z, -3.0f);

    // An upwards modifier lowers the push's origin, so a level body is lifted.
    Rigidbody& level = Body("Level", {0, 20, 2}, false);
    // Radius 0 is a case of its own, since the fall-off divides by the radius: the push then has
    // no limit and no fall-off. The modifier changes only its direction, so the speed stays 10.
    level.AddExplosionForce(10.0f, {0, 20, 0}, 0.0f, 1.0f, ForceMode::Impulse);
    EXPECT_GT(level.velocity().y, 0.0f);
    EXPECT_NEAR(glm::length(level.velocity()), 10.0f, 1e-3f) << "radius 0 reaches at full strength";
}

TEST_F(Rigidbodies, BodyAddedAtRunTimeFallsAndRestsOnAStaticBox) {
    // Lets the engine run first, so the ground and the ball join a world that is already stepping.
    game->RunFrames(3);
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>().size = {10, 1, 10};   // top at y = 0.5
    Rigidbody& ball = Body("Ball", {0, 4, 0});
    // The 3 m drop takes about 0.8 s; the rest of the time lets the ball settle.
    game->RunSeconds(3.0f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(glm::length(ball.velocity()), 0.0f, 0.05f);
    // A ray finds the ball's collider where the world has carried it.
    RaycastHit hit;
    // The top of the resting ball is its centre at 1 plus the radius of 0.5.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Ball");
    EXPECT_NEAR(hit.point.y, 1.5f, 0.06f);
}

// A box pushed along the ground slides as far as a grip of 0.6 lets it:
// v² / (2 · 0.6 · g), about 2.1 m from 5 m/s, then stops.
TEST_F(Rigidbodies, ABoxSlidingOnTheGroundStopsWhereAGripOfPointSixStopsIt) {
    Ground();
    GameObject& crate = GameObject::Create("Crate");
    // The crate's underside starts level with the ground's top, so the half second that follows
    // only settles the contact and doesn't let it drop.
    crate.transform().SetPosition({0, 1.0f, 0});
    crate.AddComponent<BoxCollider>().size = {1, 1, 1};
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    game->RunSeconds(0.5f);   // settled on the ground
    body.SetVelocity({5.0f, 0, 0});
    // Slowing at 0.6 x 9.81, the crate stops after about 0.85 s, so three seconds also show that
    // it stays stopped.
    game->RunSeconds(3.0f);
    const float expected = 25.0f / (2.0f * 0.6f * 9.81f);
    EXPECT_NEAR(crate.transform().position().x, expected, 0.25f);
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
}

TEST_F(Rigidbodies, CodeMovesBodiesAndKinematicOnesIgnoreForces) {
    Rigidbody& body = Body("Body", {0, 0, 0}, false);
    body.SetVelocity({1, 0, 0});
    game->RunSeconds(0.5f);
    // The body had drifted to x = 0.5 and is put back at 0. Ending at 0.5 again shows that the
    // velocity was kept, and y = 10 shows that the simulation didn't overwrite the new position.
    body.transform().SetPosition({0, 10, 0});   // a teleport keeps the velocity
    game->RunSeconds(0.5f);
    EXPECT_NEAR(body.transform().position().x, 0.5f, 0.05f);
    EXPECT_NEAR(body.transform().position().y, 10.0f, 1e-3f);

    Rigidbody& fixed = Body("Fixed", {5, 0, 0});
    // Set before the first frame runs, so gravity never gets a step in which to move the body.
    fixed.isKinematic = true;
    fixed.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    game->RunSeconds(0.5f);
    EXPECT_EQ(fixed.transform().position(), Vector3(5, 0, 0)) << "neither gravity nor force moves it";
    fixed.transform().SetPosition({5, 3, 0});
    game->RunFrames(2);
    // Compared exactly: a kinematic body stays just where code puts it, without being nudged by
    // the simulation.
    EXPECT_EQ(fixed.transform().position(), Vector3(5, 3, 0));

    // Switched off gravity, then on: the body starts falling.
    Rigidbody& floating = Body("Floating", {-5, 0, 0}, false);
    game->RunSeconds(0.5f);
    EXPECT_NEAR(floating.transform().position().y, 0.0f, 1e-4f);
    floating.useGravity = true;
    // Half a second of free fall is about 1.2 m, well past the 0.5 asked for.
    game->RunSeconds(0.5f);
    EXPECT_LT(floating.transform().position().y, -0.5f);
}

TEST_F(Rigidbodies, ForceModesScaleByMassAsDocumented) {
    // Force and Acceleration act over the 0.02 s step, while Impulse and VelocityChange act at
    // once. Force and Impulse are divided by the mass. That gives 0.1, 0.2, 5 and 10 for the same
    // push.
    struct Row {
        const char* name;
        ForceMode mode;
        float want;   // velocity after one fixed step, a push of 10 on a 2 kg body
    };
    const Row rows[] = {{"Force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
                        {"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                        {"Impulse", ForceMode::Impulse, 10.0f / 2.0f},
                        {"VelocityChange", ForceMode::VelocityChange, 10.0f}};
    float x = 0.0f;
    std::vector<std::pair<const Row*, Rigidbody*>> bodies;
    for (const Row& row : rows) {
        // Spaced 3 apart, the balls of radius 0.5 can't touch and disturb each other's speed.
        Rigidbody& body = Body(row.name, {x += 3.0f, 0, 0}, false);
        body.mass = 2.0f;
        body.AddForce({0, 0, 10}, row.mode);
        bodies.emplace_back(&row, &body);
    }
    // All four bodies share this step, so their pushes must be added before it and their speeds
    // read after it.
    game->RunFrames(2);   // one fixed step
    for (const auto& [row, body] : bodies) {
        SCOPED_TRACE(row->name);
        EXPECT_NEAR(body->velocity().z, row->want, 1e-3f);
    }
}

TEST_F(Rigidbodies, RagdollJointHoldsLimbsTogetherUntilABodyIsDestroyed) {
    Rigidbody& torso = Body("Torso", {0, 5, 0});
    torso.isKinematic = true;
    Rigidbody& arm = Body("Arm", {1, 5, 0});
    game->RunFrames(2);
    // Added at run time, once both bodies are in the world.
    auto& joint = arm.gameObject().AddComponent<CharacterJoint>();
    joint.connectedBody = &torso;
    // Given in the arm's own space: from its centre at x = 1, this is the world point (0.5, 5, 0),
    // halfway to the torso.
    joint.anchor = {-0.5f, 0, 0};
    joint.swingLimit = 60.0f;
    game->RunSeconds(2.0f);
    // Takes the anchor back to world space through the arm's present pose. It should not have
    // moved, however far the arm has swung.
    const Vector3 anchor = arm.transform().TransformPoint({-0.5f, 0, 0});
    EXPECT_LT(glm::distance(anchor, Vector3(0.5f, 5, 0)), 0.05f) << "the arm turns about the shoulder";
    EXPECT_LT(arm.transform().position().y, 4.9f) << "and swings down under gravity";

    // The joint still names the torso as its connected body when that body goes, and has to let go
    // of the arm.
    Object::Destroy(&torso.gameObject());
    game->RunSeconds(1.0f);
    EXPECT_LT(arm.transform().position().y, 0.0f) << "free once the torso is gone";
    // The arm goes with its joint still on it, after the body it was tied to; the two frames check
    // that the engine runs on from there.
    Object::Destroy(&arm.gameObject());
    game->RunFrames(2);
}

// A body's weight acts at the middle of its collider, not at its transform's origin:
// a limb whose origin is its joint (a leg from the hip) swings down under gravity.
TEST_F(Rigidbodies, ALimbWhoseColliderHangsBelowItsJointSwingsDownAboutIt) {
    GameObject& hipObject = GameObject::Create("Hip");
    hipObject.transform().SetPosition({0, 5, 0});
    hipObject.AddComponent<SphereCollider>().radius = 0.1f;
    Rigidbody& hip = hipObject.AddComponent<Rigidbody>();
    hip.isKinematic = true;
    GameObject& legObject = GameObject::Create("Leg");
    legObject.transform().SetPosition({0, 5, 0});
    // Tilts the leg to the side, so that gravity has a lever to turn it with. Hanging straight
    // down, it would already be at rest.
    legObject.transform().SetLocalEulerAngles({0, 0, 60});
    auto& capsule = legObject.AddComponent<CapsuleCollider>();
    capsule.radius = 0.09f;
    capsule.height = 0.95f;
    // Puts the leg's middle 0.45 below its origin, which is also the hip. If the weight acted at
    // the origin, it would pull straight through the joint and the leg would stay tilted.
    capsule.center = Vector3(0, -0.45f, 0);
    legObject.AddComponent<Rigidbody>();
    auto& joint = legObject.AddComponent<CharacterJoint>();
    joint.connectedBody = &hip;
    joint.swingLimit = 90.0f;
    game->RunFrames(2);
    // The middle starts 0.45 x sin 60 = 0.39 to the side of the hip, hence the bound of 0.35.
    const Vector3 start = legObject.transform().TransformPoint(capsule.center);
    EXPECT_GT(start.x, 0.35f) << "tilted to the side at first";
    // Short on purpose: the leg is caught while it is still on its way down, before it can swing
    // through to the other side.
    game->RunSeconds(0.3f);
    const Vector3 swung = legObject.transform().TransformPoint(capsule.center);
    EXPECT_LT(swung.x, start.x - 0.1f) << "the leg's middle falls toward below the hip";
    EXPECT_LT(glm::distance(legObject.transform().position(), Vector3(0, 5, 0)), 0.05f) << "turning about the joint";
}

TEST_F(Rigidbodies, ABodysShapeFollowsItsCollidersAsTheyComeChangeAndGo) {
    Ground();
    GameObject& stack = GameObject::Create("Stack");
    SphereCollider* ball = &stack.AddComponent<SphereCollider>();
    ball->radius = 0.25f;
    stack.AddComponent<Rigidbody>();
    // Filled in by the second step and used by the later ones, so the steps only work in the order
    // listed.
    BoxCollider* post = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        float restsAt;   // the body's origin at rest on the ground
    };
    // Each height is the ground's top at 0.5 plus how far the shape reaches below the origin: 0.25
    // for the sphere, half the height for the post. In the last step the 3 m post is raised by 1,
    // so it reaches only 1.5 - 1 = 0.5 below and the origin rests at 1.
    const Step steps[] = {
        {"a sphere alone", [] {}, 0.75f},
        {"a post added",
         [&] {
             post = &stack.AddComponent<BoxCollider>();
             post->size = {1.5f, 2.0f, 1.5f};
         },
         1.5f},
        {"the post made taller", [&] { post->size = {1.5f, 3.0f, 1.5f}; }, 2.0f},
        {"the post switched off", [&] { post->SetEnabled(false); }, 0.75f},
        {"the post on, the sphere gone", [&] { post->SetEnabled(true); Object::DestroyImmediate(ball); }, 2.0f},
        {"the post alone, raised off the origin", [&] { post->center = Vector3(0, 1, 0); }, 1.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Lifted clear of the ground before the shape changes, so a growing post can't appear
        // inside the floor and be thrown out of it.
        stack.transform().SetPosition({0, 5, 0});   // changed in the air, then dropped
        step.change();
        game->RunSeconds(2.5f);
        EXPECT_NEAR(stack.transform().position().y, step.restsAt, 0.05f);
    }
}

TEST_F(Rigidbodies, CollidersAndJointsFollowTheirObjectsBodyAsItComesAndGoes) {
    Ground();
    GameObject& block = GameObject::Create("Block");
    block.transform().SetPosition({0, 3, 0});
    block.AddComponent<BoxCollider>();
    Rigidbody& ball = Body("Ball", {0, 6, 0});
    // The block has a collider but no body, so it stays in the air at y = 3 and stops the ball
    // half a metre plus one radius higher, at 4.
    game->RunSeconds(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 4.0f, 0.05f) << "on the block, which holds without a body";

    auto* blockBody = &block.AddComponent<Rigidbody>();
    game->RunSeconds(3.0f);
    EXPECT_NEAR(block.transform().position().y, 1.0f, 0.05f) << "given a body, the block falls";
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.05f) << "and the ball with it";

    // Only the body goes; the collider stays on the block and has to turn back into a fixed
    // obstacle.
    Object::DestroyImmediate(blockBody);
    block.transform().SetPosition({0, 3, 0});
    ball.transform().SetPosition({0, 6, 0});
    game->RunSeconds(2.0f);
    EXPECT_NEAR(block.transform().position().y, 3.0f, 1e-4f) << "its body gone, the block holds again";
    EXPECT_NEAR(ball.transform().position().y, 4.0f, 0.05f);

    // A joint whose own body goes and comes back ties the new body.
    Rigidbody& torso = Body("Torso", {10, 5, 0});
    torso.isKinematic = true;
    Rigidbody* arm = &Body("Arm", {11, 5, 0});
    // Taken while the body is alive, since the object outlives it and is the way back to it after
    // arm has been destroyed.
    GameObject& armObject = arm->gameObject();
    auto& joint = armObject.AddComponent<CharacterJoint>();
    joint.connectedBody = &torso;
    joint.anchor = {-0.5f, 0, 0};
    // Gives the joint time to tie the first body, so that what follows tests tying it again.
    game->RunSeconds(0.5f);
    Object::DestroyImmediate(arm);
    // Puts the arm back in its starting pose, so its anchor meets the torso's side at (10.5, 5, 0)
    // again when the new body arrives.
    armObject.transform().SetPosition({11, 5, 0});
    armObject.transform().SetRotation(Rotation::Identity());
    game->RunSeconds(0.5f);
    EXPECT_EQ(armObject.transform().position(), Vector3(11, 5, 0)) << "without a body nothing moves it";
    // The joint itself is not touched; it has to notice the new body on its own object.
    armObject.AddComponent<Rigidbody>();
    game->RunSeconds(2.0f);
    const Vector3 shoulder = armObject.transform().TransformPoint({-0.5f, 0, 0});
    EXPECT_LT(glm::distance(shoulder, Vector3(10.5f, 5, 0)), 0.05f) << "the new body hangs from the torso";
    EXPECT_LT(armObject.transform().position().y, 4.9f);
}

TEST_F(Rigidbodies, ASleepingBodyWritesNothingUnlessABodyAboveItMoves) {
    Ground();
    Rigidbody& ball = Body("Ball", {-3, 1.5f, 0});
    game->RunSeconds(4.0f);   // falls, comes to rest, and sleeps
    // Counted only after the ball has gone to sleep, because a ball still settling would go on
    // writing its transform.
    const uint64_t before = SceneChanges::Count();
    game->RunFrames(10);
    EXPECT_EQ(SceneChanges::Count(), before) << "a body at rest leaves the scene as it is";
    ball.transform().SetPosition({-3, 3, 0});
    game->RunSeconds(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f) << "moved by code, it wakes and falls again";

    // A kinematic body never sleeps: moved by code into the sleeping ball, it pushes it.
    game->RunSeconds(2.0f);
    Rigidbody& pusher = Body("Pusher", {-6, 1, 0}, false);
    pusher.isKinematic = true;
    // Moves 0.05 a frame, ending at x = -3.05. The centres are 1 apart at contact, so the ball at
    // -3 is met at about frame 40 and pushed to about -2.
    for (int frame = 0; frame < 60; ++frame) {
        pusher.transform().SetPosition({-6.0f + 0.05f * static_cast<float>(frame), 1, 0});
        game->RunFrames(1);
    }
    EXPECT_GT(ball.transform().position().x, -2.5f) << "pushed along by the moving kinematic body";

    // A crate resting on the ground below a cart (scaled up) that flies on: the
    // crate's transform is the cart's child, so each write of the cart carries it,
    // and it is put back.
    Rigidbody& cart = Body("Cart", {0, 8, 0}, false);
    cart.transform().localScale = Vector3(2.0f);
    Rigidbody& crate = Body("Crate", {0, 3, 0});
    // The crate starts as a root object and joins the scaled cart afterwards, so the resting
    // height below is worked out from its actual world scale.
    crate.transform().SetParent(&cart.transform());
    game->RunSeconds(3.0f);   // the crate falls, rests and sleeps
    const float restsAt = crate.transform().position().y;
    EXPECT_NEAR(restsAt, 0.5f + 0.5f * crate.transform().lossyScale().y, 0.05f);
    cart.SetVelocity({1, 0, 0});
    // The cart covers 2 m in this time. A sleeping crate that merely followed its parent's
    // transform would end up near x = 2 as well.
    game->RunSeconds(2.0f);
    EXPECT_NEAR(cart.transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.01f) << "the crate stays where it lies";
    EXPECT_NEAR(crate.transform().position().y, restsAt, 0.01f);
}

TEST_F(Rigidbodies, ARayFindsAMovingBodysOffsetColliderWhereItsTransformPutsIt) {
    struct Row {
        const char* name;
        Vector3 parentScale;
    };
    const Row rows[] = {{"unscaled", Vector3(1.0f)}, {"scaled evenly", Vector3(2.0f)}, {"stretched", {1.0f, 2.0f, 1.5f}}};
    float z = 0.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& holder = GameObject::Create("Holder");
        holder.transform().localScale = row.parentScale;
        // Each row sits 10 further along z, so a ray can't meet the ball of an earlier row.
        holder.transform().SetPosition({0, 0, z += 10.0f});
        GameObject& mover = GameObject::Create("Mover");
        mover.transform().SetParent(&holder.transform(), false);
        // A turn below an unevenly scaled parent, together with an off-centre collider, makes the
        // row named stretched the hardest: position, turn and scale must be combined in the right
        // order.
        mover.transform().localRotation = Rotation::Euler({0, 0, 30});
        auto& ball = mover.AddComponent<SphereCollider>();
        ball.radius = 0.25f;
        ball.center = Vector3(0.5f, 0.0f, 0.0f);
        auto& body = mover.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.SetVelocity({1, 0, 0});
        game->RunSeconds(0.5f);
        // The expected place comes from the transform alone, so it doesn't depend on where the
        // physics world believes the collider is.
        const Vector3 middle = mover.transform().TransformPoint(ball.center);
        const Vector3 scale = mover.transform().lossyScale();
        // A sphere stays round under uneven scale and takes the largest axis; with an even scale
        // of 2 the radius is 0.5.
        const float radius = 0.25f * std::max({scale.x, scale.y, scale.z});
        RaycastHit hit;
        // Starts 5 above the middle, clear of the ball, because a ray that begins inside a volume
        // doesn't report it. Straight down, it meets the top at one radius above the middle.
        ASSERT_TRUE(Physics::Raycast(middle + Vector3(0, 5, 0), {0, -1, 0}, hit));
        EXPECT_EQ(hit.collider.Get(), &ball);
        EXPECT_NEAR(hit.point.x, middle.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, middle.y + radius, 1e-3f);
        EXPECT_NEAR(hit.point.z, middle.z, 1e-3f);
    }
}

}  // namespace
