/*
 * Checks that a StickBehaviour keeps a UI rectangle over a world object and hides it once that
 * object is destroyed. SetUp starts the whole game, because the test needs the main UI's canvas
 * and the play object, and then hands the play object a camera of its own.
 */
#include "framework/ui/StickBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"

#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class StickBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        BootGame(*game);
        ASSERT_TRUE(RunUntilStarted(*game));
        GameObject& rig = GameObject::Create("Rig");
        // Ten units back along z from the target, which the test places at z = 0.
        rig.transform().localPosition = {0, 0, -10};
        rig.tag = "MainCamera";
        rig.AddComponent<Camera>();
        // The play object must exist before it can be given a camera, so this comes after the game
        // has started.
        PlayBehaviourBase::This->mainCamera = &rig.AddComponent<CameraBehaviour>();
    }
};

TEST_F(StickBehaviourTest, FollowsItsTargetOnScreenAndHidesOnceItIsGone) {
    Transform* marker = MainUI::Create("CaptureSceneChanger");
    ASSERT_NE(marker, nullptr);
    Object::Destroy(marker->GetComponent<Behaviour>());   // keep just a plain UI rectangle
    StickBehaviour& stick = marker->gameObject().AddComponent<StickBehaviour>();
    GameObject& target = GameObject::Create("Target");
    target.transform().localPosition = {2, 1, 0};
    stick.Set(&target.transform());
    game->RunFrames(1);
    // Worked out with the same camera and canvas after the frame has run, so the marker and the
    // expected point rest on the same state.
    const Vector3 expected =
        LibraryBase::WorldToCanvasPoint(PlayBehaviourBase::This->mainCamera.Get(), MainUI::Canvas(), Vector3(2, 1, 0));
    EXPECT_NEAR(glm::distance(marker->position(), expected), 0.0f, 1e-3f);
    Object::Destroy(&target);
    game->RunFrames(2);
    // The marker is deactivated and not destroyed, so it can still be read here.
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

}  // namespace
