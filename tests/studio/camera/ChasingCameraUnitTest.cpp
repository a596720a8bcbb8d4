/*
 * Builds a small camera rig in code and checks where its parts stand after stepped frames. The rig
 * object follows a target, the pivot below it carries the height, and the camera below that
 * carries length and offset. Presets change those values at once or through a blend, while a glide
 * moves the rig itself towards a target. Setters and StartShake only store what is wanted; the
 * transforms are read after a step, which is when they are brought up to date.
 */
#include "studio/camera/ChasingCameraUnit.h"

#include "platform/core/Tracked.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

class ChasingCameraUnitTest : public EngineTest {
protected:
    // A rig at `at` with a pivot and a camera, and presets "Start" and "Far"; its
    // component is added only once the children exist, as a scene load does.
    ChasingCameraUnit& Rig(Vector3 at = Vector3(0.0f)) {
        GameObject& rig = GameObject::Create("Rig");
        rig.transform().localPosition = at;
        GameObject& pivotObject = GameObject::Create("Pivot");
        pivotObject.transform().SetParent(&rig.transform(), false);
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.transform().SetParent(&pivotObject.transform(), false);
        // Inactive while the component is added and its presets are filled in, so that both are in
        // place when the rig is switched on.
        rig.SetActive(false);
        ChasingCameraUnit& unit = rig.AddComponent<ChasingCameraUnit>();
        // "Start" keeps the struct's defaults, which the tests below rely on as height 2 and
        // length 10; "Far" differs from it in each value that is blended.
        unit.valueInfos = {{.Name = "Start"},
                           {.Name = "Far", .Height = 6.0f, .Length = 30.0f, .Angles = {10.0f, 90.0f, 0.0f},
                            .Offset = {1.0f, 0.0f, 0.0f}}};
        rig.SetActive(true);
        // These point into the latest rig, so a test that builds one per row sees only the current
        // row's parts.
        pivot = &pivotObject.transform();
        camera = &cameraObject.transform();
        return unit;
    }
    Transform* pivot = nullptr;
    Transform* camera = nullptr;
};

TEST_F(ChasingCameraUnitTest, TheRigFollowsItsTargetOnTheChasedAxesOnly) {
    struct Row {
        const char* name;
        ChaseAxis axes;
        Vector3 want;
    };
    // Rig (0, 1, 0) and target (4, 9, -6) differ on each axis, so an axis that is not chased shows
    // up by keeping the rig's own number: X and Z alone give (4, 1, -6).
    const Row rows[] = {{"AcrossTheGround", ChaseAxis::X | ChaseAxis::Z, {4, 1, -6}},
                        {"AllAxes", ChaseAxis::X | ChaseAxis::Y | ChaseAxis::Z, {4, 9, -6}},
                        {"UpOnly", ChaseAxis::Y, {0, 9, 0}},
                        {"None", ChaseAxis::None, {0, 1, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChasingCameraUnit& unit = Rig(Vector3(0.0f, 1.0f, 0.0f));
        GameObject& target = GameObject::Create("Target");
        target.transform().localPosition = Vector3(4.0f, 9.0f, -6.0f);
        unit.chaseAxis = row.axes;
        unit.Target(&target.transform());
        game->engine().Step(1.0f / 60.0f);
        EXPECT_EQ(unit.transform().position(), row.want);
    }
}

TEST_F(ChasingCameraUnitTest, WithoutATargetTheRigStandsStillAndStillFramesItsCamera) {
    ChasingCameraUnit& unit = Rig(Vector3(3.0f, 0.0f, 0.0f));
    unit.Height(4.0f);
    unit.Length(12.0f);
    unit.Offset(Vector3(0.5f, 0.0f, 0.0f));
    unit.Angles(Vector3(0.0f, 90.0f, 0.0f));
    game->RunFrames(2);
    EXPECT_EQ(unit.transform().position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(pivot->localPosition, Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(camera->localPosition, Vector3(0.5f, 0.0f, -12.0f));
    // A turn of 90 degrees takes the camera's local -z to -x and its +x to -z, so (0.5, 0, -12)
    // becomes (-12, 0, -0.5). Adding the rig's x of 3 and the height of 4 gives (-9, 4, -0.5).
    const Vector3 world = camera->position();
    EXPECT_NEAR(world.x, 3.0f - 12.0f, 1e-4f) << "turned 90 degrees, the camera sits behind along -x";
    EXPECT_NEAR(world.y, 4.0f, 1e-4f);
    EXPECT_NEAR(world.z, -0.5f, 1e-4f);
}

TEST_F(ChasingCameraUnitTest, ABlendTakesTheRigsDurationUnlessGivenOne) {
    struct Row {
        const char* name;
        float given;
        int framesToEnd;   // frames of 0.25 s until the preset is reached exactly
    };
    // A given time of 0 selects the rig's own duration, here four frames of 0.25 s, or 1 s.
    for (const Row& row : {Row{"RigDefault", 0.0f, 4}, Row{"HalfSecond", 0.5f, 2}}) {
        SCOPED_TRACE(row.name);
        ChasingCameraUnit& unit = Rig();
        unit.ChangeValueWithAnim(static_cast<uint16_t>(1), row.given);
        for (int frame = 1; frame < row.framesToEnd; ++frame) game->engine().Step(0.25f);
        // One frame before the end the blend is at 3/4 or 1/2: a height of 2 + 4 * 0.75 = 5 or 2 +
        // 4 * 0.5 = 4.
        const float fraction = (row.framesToEnd - 1) / static_cast<float>(row.framesToEnd);
        EXPECT_NEAR(unit.Height(), 2.0f + 4.0f * fraction, 1e-4f) << "one frame before the end";
        EXPECT_NEAR(unit.Length(), 10.0f + 20.0f * fraction, 1e-3f);
        game->engine().Step(0.25f);
        // Compared exactly: the last frame has to set the preset's own values, not a sum that
        // comes close to them.
        EXPECT_EQ(unit.Height(), 6.0f);
        EXPECT_EQ(unit.Length(), 30.0f);
        EXPECT_EQ(unit.Angles(), Vector3(10.0f, 90.0f, 0.0f));
        EXPECT_EQ(unit.Offset(), Vector3(1.0f, 0.0f, 0.0f));
    }
}

// Half way from 350 to 10 is (350 + 10) / 2 = 180. A blend along the shortest arc would pass
// through 0 instead, so presets that differ across 0 make the camera swing the long way round.
TEST_F(ChasingCameraUnitTest, AnglesBlendAsNumbersThroughOneEighty) {
    ChasingCameraUnit& unit = Rig();
    unit.Angles(Vector3(0.0f, 350.0f, 0.0f));
    unit.ChangeValueWithAnim(ChasingCameraUnitValueInfo{.Name = "Turn", .Angles = {0.0f, 10.0f, 0.0f}}, 1.0f);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(unit.Angles().y, 180.0f, 1e-3f);
}

TEST_F(ChasingCameraUnitTest, ChangeValueDuringABlendStopsItAndLandsAtOnce) {
    ChasingCameraUnit& unit = Rig();
    unit.ChangeValueWithAnim("Far", 1.0f);
    game->engine().Step(0.25f);
    unit.ChangeValue("Start");
    EXPECT_EQ(unit.Height(), 2.0f);
    // Longer than the whole 1 s blend, so one that was still running would have brought the height
    // to 6 by now.
    game->RunSeconds(1.5f);
    EXPECT_EQ(unit.Height(), 2.0f) << "the blend no longer runs";
    EXPECT_EQ(unit.Length(), 10.0f);
}

TEST_F(ChasingCameraUnitTest, AGlideToAMovingTargetEndsOnItAndThenFollowsIt) {
    ChasingCameraUnit& unit = Rig();
    GameObject& target = GameObject::Create("Target");
    target.transform().localPosition = Vector3(10.0f, 0.0f, 0.0f);
    unit.ChaseTargetWithAnim(&target.transform(), 1.0f);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(unit.transform().position().x, 5.0f, 1e-3f) << "halfway on the line to the target";
    // Moved in mid-glide. The position is worked out from the glide's start and the target's
    // present place, so at 3/4 it is 0 + 20 * 0.75 = 15, not a step onwards from 5.
    target.transform().localPosition = Vector3(20.0f, 0.0f, 2.0f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(unit.transform().position().x, 15.0f, 1e-3f) << "three quarters of the way to where it is now";
    game->engine().Step(0.25f);
    EXPECT_EQ(unit.transform().position(), Vector3(20.0f, 0.0f, 2.0f));
    // This move changes x, y and z while chaseAxis is left alone, so the default has to chase all
    // three axes once the glide is over.
    target.transform().localPosition = Vector3(-3.0f, 1.0f, 0.0f);
    game->engine().Step(0.25f);
    EXPECT_EQ(unit.transform().position(), Vector3(-3.0f, 1.0f, 0.0f));
}

TEST_F(ChasingCameraUnitTest, AShakeShrinksLinearlyAndSettlesOnZero) {
    ChasingCameraUnit& unit = Rig();
    unit.StartShake(0.5f, 1.0f);
    float t = 0.0f;
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        const float size = glm::length(unit.ShakeValue());
        // The bound falls in a straight line from 1 to 0 over 0.5 s, for example to 0.5 at 0.25 s.
        // Only the length is limited; the direction is left open.
        EXPECT_LE(size, 1.0f - std::min(t / 0.5f, 1.0f) + 1e-5f) << "at " << t << " s";
        largest = std::max(largest, size);
        game->engine().Step(1.0f / 60.0f);
        t += 1.0f / 60.0f;
    }
    // Without this a shake that stayed at zero would pass the bound above.
    EXPECT_GT(largest, 0.1f) << "it did shake";
    EXPECT_EQ(unit.ShakeValue(), Vector3(0.0f));
    EXPECT_EQ(camera->localPosition, Vector3(0.0f, 0.0f, -10.0f));
}

TEST_F(ChasingCameraUnitTest, BadIndicesAndNamesAreLoggedAndChangeNothing) {
    ChasingCameraUnit& unit = Rig();
    unit.ChangeValue(static_cast<uint16_t>(5));
    EXPECT_TRUE(game->log.Contains("ChasingCameraUnit: index was out of range. (5)"));
    // Two presets make 0 and 1 the valid indices, so 2 is the first one beyond the end.
    unit.ChangeValue(static_cast<uint16_t>(2));
    EXPECT_TRUE(game->log.Contains("ChasingCameraUnit: index was out of range. (2)"));
    unit.ChangeValue(static_cast<uint16_t>(1));
    EXPECT_EQ(unit.Height(), 6.0f) << "the last index in range applies";
    unit.ChangeValue("Near");
    EXPECT_TRUE(game->log.Contains("ChasingCameraUnit: key was not found. (Near)"));
    unit.ChangeValueWithAnim("Near");
    // Both ways of changing by name log the same text, hence two entries. GetValueInfo logs under
    // its own prefix and returns an empty optional.
    EXPECT_EQ(game->log.Count("ChasingCameraUnit: key was not found. (Near)"), 2);
    EXPECT_FALSE(unit.GetValueInfo("Near").has_value());
    EXPECT_TRUE(game->log.Contains("GetValueInfo: key was not found. (Near)"));
    EXPECT_EQ(unit.GetValueInfo("Far")->Length, 30.0f);
    // Frames are run to show that the failed animated change started no blend: the values of "Far"
    // stay.
    game->RunFrames(2);
    EXPECT_EQ(unit.Height(), 6.0f);
    EXPECT_EQ(unit.Length(), 30.0f);
}

TEST_F(ChasingCameraUnitTest, ARigAtRestOnAStillTargetChangesNothingInTheScene) {
    ChasingCameraUnit& unit = Rig();
    GameObject& target = GameObject::Create("Target");
    target.transform().localPosition = Vector3(3.0f, 0.0f, 1.0f);
    unit.Target(&target.transform());
    // Two frames let the rig reach the target and place its camera before the count is taken.
    game->RunFrames(2);
    const uint64_t settled = SceneChanges::Count();
    game->RunFrames(5);
    // A rig that wrote its transforms in each frame in a way that counts as a change would raise
    // this number even with nothing moving.
    EXPECT_EQ(SceneChanges::Count(), settled);
    target.transform().localPosition = Vector3(4.0f, 0.0f, 1.0f);
    game->RunFrames(1);
    EXPECT_EQ(unit.transform().position(), Vector3(4.0f, 0.0f, 1.0f)) << "and still follows a move";
}

}  // namespace
