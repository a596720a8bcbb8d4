/*
 * Checks that a billboard takes on the main camera's orientation and records the direction from
 * the camera to itself, and that it stays as it was when there is no main camera.
 */
#include "studio/ui/Billboard.h"

#include "platform/render/Camera.h"
#include "tests/studio/ui/StudioLibScene.h"

#include <glm/geometric.hpp>

namespace {

class BillboardTest : public StudioLibTest {};

TEST_F(BillboardTest, FacesTheWayTheMainCameraFaces) {
    Load("Billboards");
    game->RunFrames(1);
    const Transform& camera = Find("Main").transform();
    const Transform& sign = Find("Sign").transform();
    // The dot product of two unit vectors is 1 only when they point the same way. Forward alone
    // would leave the roll open, so up is compared too.
    EXPECT_NEAR(glm::dot(sign.forward(), camera.forward()), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(sign.up(), camera.up()), 1.0f, 1e-4f);
    const Vector3 want = glm::normalize(sign.position() - camera.position());
    EXPECT_NEAR(glm::dot(Get<Billboard>("Sign").direction, want), 1.0f, 1e-4f);
}

TEST_F(BillboardTest, WithoutAMainCameraItDoesNothing) {
    GameObject& sign = GameObject::Create("Sign");
    // A turn of 45 degrees makes an unwanted change visible.
    sign.transform().SetEulerAngles(Vector3(0, 45, 0));
    Billboard& billboard = sign.AddComponent<Billboard>();
    game->RunFrames(2);
    EXPECT_NEAR(sign.transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(billboard.direction, Vector3(0.0f));
}

}  // namespace
