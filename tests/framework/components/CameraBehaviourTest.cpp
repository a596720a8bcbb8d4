/*
 * Checks a camera rig that finds the Camera on a child, hands out movement helpers and reports
 * when the view changes. It becomes the main camera only with a tagged camera and a play object
 * present. A helper already placed below the rig is used as it is; a missing one is added on first
 * request and then kept. Changes are judged once a frame, so the tests move something, run frames
 * and count the reports.
 */
#include "framework/components/CameraBehaviour.h"

#include "framework/app/PlayBehaviour.h"
#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/VibrateBehaviour.h"
#include "framework/components/ZoomBehaviour.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class CameraBehaviourTest : public EngineTest {
protected:
    // A rig with its camera on a child, offset from the rig.
    CameraBehaviour& Rig(const std::string& cameraTag, bool withPlayObject = true) {
        // Created before the rig, which looks for the play object when it wakes.
        if (withPlayObject) GameObject::Create("Play").AddComponent<PlayBehaviour>();
        GameObject& rig = GameObject::Create("Rig");
        // Inactive until the camera is tagged and attached, so that the rig finds it complete on
        // waking.
        rig.SetActive(false);
        GameObject& eye = GameObject::Create("Eye");
        eye.tag = cameraTag;
        eye.transform().SetParent(&rig.transform(), false);
        eye.transform().localPosition = {0.0f, 1.0f, -3.0f};
        eye.AddComponent<Camera>();
        CameraBehaviour& behaviour = rig.AddComponent<CameraBehaviour>();
        rig.SetActive(true);
        return behaviour;
    }
};

TEST_F(CameraBehaviourTest, OnlyARigWithATaggedCameraBecomesTheMainCamera) {
    struct Row {
        const char* name;
        const char* tag;
        bool withPlayObject;
        bool becomesMain;
    };
    for (const Row row : {Row{"tagged", "MainCamera", true, true}, Row{"untagged", "Untagged", true, false},
                          Row{"no play object", "MainCamera", false, false}}) {
        SCOPED_TRACE(row.name);
        // Removes what the previous row built. Without this the last row would still find a play
        // object.
        game->Restart();
        CameraBehaviour& rig = Rig(row.tag, row.withPlayObject);
        ASSERT_NE(rig.Get(), nullptr);
        EXPECT_EQ(rig.GetRawCameraTransform(), &rig.Get()->transform());
        EXPECT_EQ(rig.m_rawcamera_gameObject->name, "Eye");
        // Without a play object there is nothing to register with, and that row checks only that
        // the rig still finds its camera.
        if (PlayBehaviourBase::This) {
            EXPECT_EQ(PlayBehaviourBase::This->mainCamera.Get() == &rig, row.becomesMain);
        }
    }
}

TEST_F(CameraBehaviourTest, HandsOutTweensFoundBelowOrAddsThemToTheRig) {
    CameraBehaviour& rig = Rig("MainCamera");
    EXPECT_FALSE(rig.IsAction());
    EXPECT_EQ(rig.gameObject().GetComponent<TranslateBehaviour>(), nullptr) << "asking adds nothing";
    GameObject& eye = rig.GetRawCameraTransform()->gameObject();
    // Placed on the child by hand, so Rotation() must return this one and not add another to the
    // rig.
    RotationBehaviour& placed = eye.AddComponent<RotationBehaviour>();
    EXPECT_EQ(&rig.Rotation(), &placed);
    TranslateBehaviour& move = rig.Translate();
    EXPECT_EQ(&move.gameObject(), &rig.gameObject());
    EXPECT_EQ(&rig.Translate(), &move) << "cached";
    move.ON(Vector3(0.0f, 0.0f, 5.0f), 0.5f);
    EXPECT_TRUE(rig.IsAction());
    FieldOfViewBehaviour& fov = rig.FieldOfView();
    ASSERT_EQ(fov.GetList().size(), 1u);
    EXPECT_EQ(fov.GetList()[0].Get(), rig.Get());
    // The eye stands at (0, 1, -3), and the zoom is its depth of 3, not the full distance of about
    // 3.16.
    EXPECT_EQ(rig.Zoom().Get(), 3.0f);
    EXPECT_EQ(&rig.Vibrate().gameObject(), &eye) << "the shake goes on the camera, not the rig root";
    EXPECT_EQ(rig.gameObject().GetComponent<VibrateBehaviour>(), nullptr);
    // A little more than the move's half second, so it has arrived and IsAction() is false again.
    game->RunSeconds(0.6f);
    EXPECT_EQ(rig.GetPosition(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_FALSE(rig.IsAction());
}

TEST_F(CameraBehaviourTest, ReportsOnlyFramesInWhichThePoseOrFieldOfViewChanged) {
    CameraBehaviour& rig = Rig("MainCamera");
    int changes = 0;
    rig.onChange = [&changes](CameraBehaviour&) { ++changes; };
    game->RunFrames(3);
    EXPECT_EQ(changes, 0) << "a camera offset from a still rig is no change";
    rig.transform().localPosition += Vector3(1.0f, 0.0f, 0.0f);
    // Two frames each time: one to report the change and one to show that it is not reported
    // again.
    game->RunFrames(2);
    EXPECT_EQ(changes, 1);
    rig.transform().SetLocalEulerAngles({0.0f, 5.0f, 0.0f});
    game->RunFrames(2);
    EXPECT_EQ(changes, 2);
    rig.Get()->fieldOfView = 40.0f;
    game->RunFrames(2);
    EXPECT_EQ(changes, 3);
    rig.transform().localPosition += Vector3(1e-6f, 0.0f, 0.0f);
    game->RunFrames(1);
    EXPECT_EQ(changes, 3) << "within the tolerance";
    Transform& carrier = GameObject::Create("Carrier").transform();
    // Passing true keeps the world pose while the local values may change, which must not count as
    // a change.
    rig.transform().SetParent(&carrier, true);
    game->RunFrames(2);
    EXPECT_EQ(changes, 3) << "a new parent that keeps the pose";
    // The rig's own local position is not touched here, so the comparison has to be made on the
    // world pose.
    carrier.localPosition = Vector3(0.0f, 2.0f, 0.0f);
    game->RunFrames(2);
    EXPECT_EQ(changes, 4) << "a move of what carries the rig";
}

TEST_F(CameraBehaviourTest, FindsALateCameraAndAnswersRaysAndDistance) {
    GameObject& root = GameObject::Create("Rig");
    root.transform().localPosition = {0.0f, 2.0f, 0.0f};
    CameraBehaviour& rig = root.AddComponent<CameraBehaviour>();
    EXPECT_EQ(rig.Get(), nullptr);
    EXPECT_EQ(rig.Distance(), 0.0f);
    // Without a camera the ray still has an origin, the rig's own position.
    EXPECT_EQ(rig.GetRay(Vector2(10.0f, 10.0f)).origin, Vector3(0.0f, 2.0f, 0.0f));
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetParent(&root.transform(), false);
    Camera& camera = eye.AddComponent<Camera>();
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 300.0f;
    EXPECT_EQ(rig.Get(), &camera);
    // The far plane less the near plane: 300 - 0.5 = 299.5.
    EXPECT_EQ(rig.Distance(), 299.5f);
    // The middle of the picture looks straight ahead, so the ray must run along +z, with 1e-4
    // allowed for rounding.
    const Vector2 centre(camera.pixelWidth() / 2.0f, camera.pixelHeight() / 2.0f);
    const ::Ray ray = rig.GetRay(centre);
    EXPECT_LT(glm::distance(ray.direction, Vector3(0.0f, 0.0f, 1.0f)), 1e-4f);
}

}  // namespace
