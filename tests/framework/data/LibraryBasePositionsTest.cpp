/*
 * Checks the conversions between world, screen and canvas points against a booted game, on several
 * screen sizes. Each parameterised run boots the game at one size, adds a camera rig and registers
 * it as the main camera, then takes one world point to the screen, on to the canvas and back,
 * comparing the library's answers with those of the cameras themselves. The boot has to come
 * first, because the canvas under test is the one MainUI supplies after start-up. A second fixture
 * adds no rig and expects zero vectors.
 */
#include "framework/data/LibraryBase.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "studio/services/DeviceManager.h"

#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    const char* aspect;
};

// Portrait and landscape of the same size, 1080 by 1920 and 1920 by 1080, must land in the same
// class, so turning the device does not change the expected answer.
const ScreenCase screens[] = {
    {"PhonePortrait", 1080, 1920, "standard"},
    {"PhoneLandscape", 1920, 1080, "standard"},
    {"Tablet4by3", 1536, 2048, "ipad"},
    {"Tablet16by10", 1600, 2560, "tab"},
    {"TallPhone", 1080, 2340, "galaxy"},
};

// The first predicate that holds decides, so a screen that satisfied two of them would be reported
// under the earlier name.
std::string AspectClass() {
    if (DeviceManager::StandardScreen()) return "standard";
    if (DeviceManager::GalaxyScreen()) return "galaxy";
    if (DeviceManager::GalaxyTabScreen()) return "tab";
    if (DeviceManager::IpadScreen()) return "ipad";
    return "none";
}

void ExpectNear(Vector2 a, Vector2 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, tolerance) << what;
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const ScreenCase& row, std::ostream* os) { *os << row.name; }

class PositionConversions : public testing::TestWithParam<ScreenCase> {
protected:
    // Boots the game on a screen of that size and puts a scene camera rig in it.
    void SetUp() override {
        // The size is set before BootGame, so start-up already runs on the screen under test.
        game = std::make_unique<TestEngine>(GameContent());
        game->SetScreen(GetParam().width, GetParam().height);
        BootGame(*game);
        ASSERT_TRUE(RunUntilStarted(*game));
        GameObject& rigObject = GameObject::Create("Rig");
        rigObject.transform().localPosition = {0.0f, 2.0f, -10.0f};
        rig = &rigObject.AddComponent<CameraBehaviour>();
        GameObject& eye = GameObject::Create("Eye");
        eye.tag = "MainCamera";
        eye.transform().SetParent(&rigObject.transform(), false);
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
        // Conversions that take no camera argument go through this rig; the two frames afterwards
        // let the scene settle before anything is measured.
        PlayBehaviourBase::This->mainCamera = rig;
        game->RunFrames(2);
    }
    std::unique_ptr<TestEngine> game;
    CameraBehaviour* rig = nullptr;
    Camera* camera = nullptr;
};

TEST_P(PositionConversions, WorldScreenAndCanvasPointsAgreeThroughTheRealCanvas) {
    const ScreenCase& row = GetParam();
    EXPECT_EQ(AspectClass(), row.aspect);
    CanvasBehaviour* canvas = MainUI::Canvas();
    ASSERT_NE(canvas, nullptr);
    Camera* uiCamera = canvas->Camera() ? canvas->Camera()->Get() : nullptr;
    ASSERT_NE(uiCamera, nullptr);

    const Vector3 world(1.5f, 2.5f, 5.0f);
    const Vector2 screen = LibraryBase::WorldToScreenPoint(world);
    ExpectNear(screen, Vector2(camera->WorldToScreenPoint(world)), 1e-3f, "through the main rig");

    // A marker placed at the canvas point shows over the world point.
    const Vector3 canvasPoint = LibraryBase::WorldToCanvasPoint(world);
    ExpectNear(LibraryBase::CanvasToScreenPoint(canvas, canvasPoint), screen, 0.5f, "canvas point back to the screen");
    ExpectNear(Vector2(uiCamera->WorldToScreenPoint(canvasPoint)), screen, 0.5f, "seen by the canvas's camera");
    RectTransform* rect = canvas->Transform();
    ASSERT_NE(rect, nullptr);
    // Signed distance of the point from the canvas plane: the offset from the canvas's position
    // projected onto its forward axis.
    const float offPlane = glm::dot(canvasPoint - rect->position(), rect->forward());
    EXPECT_NEAR(offPlane, 0.0f, 1e-3f) << "on the canvas's plane";

    // The screen's corners are the canvas's corners.
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so the tolerance is a thousandth of the canvas's
    // diagonal and scales with the canvas's size in the world.
    const float cornerTolerance = glm::distance(corners[0], corners[2]) * 1e-3f;
    ExpectNear(LibraryBase::ScreenToCanvasPoint(Vector2(0.0f)), corners[0], cornerTolerance, "bottom-left corner");
    ExpectNear(LibraryBase::ScreenToCanvasPoint(Vector2(static_cast<float>(row.width), static_cast<float>(row.height))),
               corners[2], cornerTolerance, "top-right corner");

    // Canvas point to the world at distance 0: the camera's own plane.
    ExpectNear(LibraryBase::CanvasToWorldPoint(canvas, rig, canvasPoint),
               camera->ScreenToWorldPoint(Vector3(screen, 0.0f)), 1e-2f, "canvas point to the world");
    // Depth is measured along the camera's view axis, not as straight-line distance. With the eye
    // at (0, 2, -10) and unrotated, the point at z = 5 has depth 15.
    const float depth = glm::dot(world - camera->transform().position(), camera->transform().forward());
    ExpectNear(LibraryBase::ScreenToWorldPoint(Vector3(screen, depth)), world, 1e-2f,
               "the screen point at the world point's depth");
}

// The row name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PositionConversions, testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

class PositionConversionsWithoutCameras : public EngineTest {};

TEST_F(PositionConversionsWithoutCameras, AnswerZeroWhenARigOrCanvasIsMissing) {
    // The cast selects the overload that takes a camera; a bare nullptr would not say which
    // pointer type is meant.
    EXPECT_EQ(LibraryBase::WorldToScreenPoint(static_cast<Camera*>(nullptr), Vector3(1.0f)), Vector2(0.0f));
    EXPECT_EQ(LibraryBase::WorldToScreenPoint(Vector3(1.0f)), Vector2(0.0f));
    EXPECT_EQ(LibraryBase::ScreenToCanvasPoint(Vector2(10.0f)), Vector3(0.0f));
    EXPECT_EQ(LibraryBase::WorldToCanvasPoint(Vector3(1.0f)), Vector3(0.0f));
    EXPECT_EQ(LibraryBase::CanvasToWorldPoint(nullptr, static_cast<CameraBehaviour*>(nullptr), Vector3(1.0f)),
              Vector3(0.0f));
}

}  // namespace
