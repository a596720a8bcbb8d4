/*
 * Puts boxes with colliders in front of a bare camera rig and checks which of them a ray through
 * the middle of the screen meets. The fixture makes the rig, and each test either sets a screen
 * size or places boxes and casts. The casts share one set of boxes and remove the nearest hit step
 * by step, so the order of the steps matters.
 */
#include "stage/aim/CentreRay.h"

#include "framework/components/CameraBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/LAYER.h"

#include <gtest/gtest.h>

namespace {

// The game's layers, a camera rig at the origin looking along +Z with 100 m of view.
class CentreRayTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& rig = GameObject::Create("Rig");
        Camera& camera = rig.AddComponent<Camera>();
        camera.nearClipPlane = 0.5f;
        // The reach under test is far minus near: 100.5 - 0.5 = 100.
        camera.farClipPlane = 100.5f;
        this->rig = &rig.AddComponent<CameraBehaviour>();
    }
    static Collider& Box(const std::string& name, Vector3 at, int layer) {
        GameObject& object = GameObject::Create(name);
        object.layer = layer;
        object.transform().localPosition = at;
        return object.AddComponent<BoxCollider>();
    }
    CameraBehaviour* rig = nullptr;
};

TEST_F(CentreRayTest, ThePointIsTheIntegerHalvesOfTheScreen) {
    // Odd sizes tell integer halving from float halving: 1081 / 2 gives 540, where a float
    // division would give 540.5.
    game->SetScreen(1081, 1921);
    EXPECT_EQ(CentreRay::Point(), Vector2(540.0f, 960.0f));
    game->SetScreen(1080, 1920);
    EXPECT_EQ(CentreRay::Point(), Vector2(540.0f, 960.0f));
}

TEST_F(CentreRayTest, MeetsTheFirstTargetOrFieldWithinTheCamerasReach) {
    ASSERT_GE(LAYER::TARGET, 0);
    ASSERT_GE(LAYER::FIELD, 0);
    Box("Glass", Vector3(0.0f, 0.0f, 5.0f), LAYER::DEFAULT);
    Collider& target = Box("Target", Vector3(0.0f, 0.0f, 20.0f), LAYER::TARGET);
    Box("Wall", Vector3(0.0f, 0.0f, 30.0f), LAYER::FIELD);
    // Nearer than the target, but three units off the axis, so only a ray that strays would meet
    // it.
    Box("Aside", Vector3(3.0f, 0.0f, 10.0f), LAYER::TARGET);

    RaycastHit hit;
    ASSERT_TRUE(CentreRay::Cast(*rig, hit)) << "other layers let the shot through";
    EXPECT_EQ(hit.collider.Get(), &target);

    target.gameObject().SetActive(false);
    ASSERT_TRUE(CentreRay::Cast(*rig, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Wall") << "the field stops a shot too";

    // The wall is now the one box left on the axis that can stop a shot, so moving it past 100
    // leaves nothing to hit.
    GameObject::Find("Wall")->transform().localPosition = Vector3(0.0f, 0.0f, 101.0f);
    EXPECT_FALSE(CentreRay::Cast(*rig, hit)) << "beyond the far plane less the near one";
}

}  // namespace
