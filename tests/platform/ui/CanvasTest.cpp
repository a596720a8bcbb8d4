/*
 * Checks how a canvas gets its size, scale and place from the screen, its scaler and its camera.
 * Tests load a scene, change an input, then let the layout catch up through a frame or a forced
 * update and compare rects and world corners with values worked out by hand. Overlay canvases are
 * measured in screen pixels, camera canvases in world units at the plane distance. Some tests also
 * cast rays from screen points, so that layout and hit testing must agree on where an element is.
 */
#include "platform/ui/Canvas.h"

#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <cmath>

namespace {

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

// One scaler setup and the pixels per canvas unit it must give. On 1080 x 1920 the width ratio is
// 1080 / 800 = 1.35 and the height ratio 1920 / 600 = 3.2. Halfway matching gives sqrt(1.35 *
// 3.2), about 2.08, not the plain average 2.275. Expand expects the smaller ratio, Shrink the
// larger: 2.4 rather than 1.8 on 1920 x 1080.
struct ScalerCase {
    const char* name;
    int width, height;
    Mode mode;
    Match match;
    // 0 follows the width ratio, 1 the height ratio.
    float matchWidthOrHeight;
    // Written to the scaler's scaleFactor. Only the ConstantPixelSize row expects it to decide the
    // result; the others leave it at 1.
    float constantFactor;
    float expectedScale;
};

// Reference resolution 800 x 600 throughout.
const ScalerCase scalerCases[] = {
    {"PortraitMatchWidth", 1080, 1920, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, 1.0f, 1.35f},
    {"PortraitMatchHeight", 1080, 1920, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.0f, 1.0f, 3.2f},
    {"PortraitHalfwayIsTheGeometricMean", 1080, 1920, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1.0f,
     std::sqrt(1.35f * 3.2f)},
    {"LandscapeMatchWidth", 1920, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, 1.0f, 2.4f},
    {"LandscapeMatchHeight", 1920, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.0f, 1.0f, 1.8f},
    {"PortraitExpand", 1080, 1920, Mode::ScaleWithScreenSize, Match::Expand, 0.0f, 1.0f, 1.35f},
    {"LandscapeShrink", 1920, 1080, Mode::ScaleWithScreenSize, Match::Shrink, 0.0f, 1.0f, 2.4f},
    {"ConstantPixelSize", 1080, 1920, Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0.0f, 2.0f, 2.0f},
};

void PrintTo(const ScalerCase& row, std::ostream* os) { *os << row.name; }

class CanvasScalerOverlay : public UiTest, public testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerOverlay, TheCanvasCoversTheScreenInScaledUnits) {
    const ScalerCase& row = GetParam();
    Load("Scaled");
    game->SetScreen(row.width, row.height);
    auto& scaler = Get<CanvasScaler>("Canvas");
    scaler.uiScaleMode = row.mode;
    scaler.screenMatchMode = row.match;
    scaler.matchWidthOrHeight = row.matchWidthOrHeight;
    scaler.scaleFactor = row.constantFactor;
    // The scene was laid out before these settings changed, and no frame runs here, so the update
    // is forced before anything is measured.
    Canvas::ForceUpdateCanvases();

    auto& canvas = Get<Canvas>("Canvas");
    EXPECT_NEAR(canvas.scaleFactor(), row.expectedScale, 1e-4f);
    const Rect area = canvas.rectTransform()->rect();
    // Canvas units are pixels divided by scale: with 1.35 on 1080 x 1920 the area is 800 x 1422.2
    // units.
    EXPECT_NEAR(area.width, row.width / row.expectedScale, 1e-2f);
    EXPECT_NEAR(area.height, row.height / row.expectedScale, 1e-2f);
    // The corner element's top-right lands on the screen's top-right pixel, and its
    // 10 canvas units cover 10 x scale pixels.
    Vector3 corners[4];
    // The reference cast throws std::bad_cast if the object has a plain transform. In the filled
    // array, index 0 is the lower-left corner and index 2 the top-right.
    dynamic_cast<RectTransform&>(Find("Corner").transform()).GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, static_cast<float>(row.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(row.height), 1e-2f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 10.0f * row.expectedScale, 1e-3f);
    EXPECT_NEAR(corners[0].z, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasScalerOverlay, testing::ValuesIn(scalerCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CanvasTest : public UiTest {};

// The probes hold what they saw while being created. Nothing runs a frame or forces an update
// after Load, so the layout must already be right by then.
TEST_F(CanvasTest, SizesAreKnownInTheCreationOfEveryComponentBelowTheCanvas) {
    Load("Scaled");
    // The probe on the canvas object comes before the Canvas component itself.
    const auto& canvasProbe = Get<RectProbe>("Canvas");
    EXPECT_NEAR(canvasProbe.createdRect.width, 800.0f, 1e-2f);   // 1080 px at 1080 / 800
    EXPECT_NEAR(canvasProbe.createdRect.height, 1920.0f / 1.35f, 1e-2f);
    const auto& cornerProbe = Get<RectProbe>("Corner");
    // World corners of an overlay canvas are in pixels, so this is the full 1080 x 1920, unlike
    // the unit sizes above.
    EXPECT_NEAR(cornerProbe.createdTopRight.x, 1080.0f, 1e-2f);
    EXPECT_NEAR(cornerProbe.createdTopRight.y, 1920.0f, 1e-2f);
}

TEST_F(CanvasTest, AScreenChangeReachesTheLayoutAtTheNextFrame) {
    Load("Scaled");
    game->SetScreen(1920, 1080);
    game->RunFrames(1);
    Vector3 corners[4];
    dynamic_cast<RectTransform&>(Find("Corner").transform()).GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1920.0f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1080.0f, 1e-2f);
}

TEST_F(CanvasTest, ScalerAndCameraSettingsReachTheLayoutAtTheNextFrame) {
    Load("Scaled");
    auto& canvas = Get<Canvas>("Canvas");
    // The height ratio is 3.2, and 1920 / 3.2 leaves 600 units of height.
    Get<CanvasScaler>("Canvas").matchWidthOrHeight = 1.0f;   // 1920 / 600 pixels a unit
    game->RunFrames(1);
    EXPECT_NEAR(canvas.rectTransform()->rect().height, 600.0f, 1e-2f);

    Load("CameraView");
    Camera& eye = Get<Camera>("Eye");
    // Taken before the field of view changes, since only the ratio of the two scales is checked.
    const float before = Get<Canvas>("Canvas").rectTransform()->lossyScale().y;
    eye.fieldOfView = 30.0f;
    game->RunFrames(1);
    const float after = Get<Canvas>("Canvas").rectTransform()->lossyScale().y;
    // The view's height at a fixed distance goes with the tangent of half the field of view. Going
    // from 60 to 30 degrees shrinks the canvas to tan 15 / tan 30, about 0.464 of its former
    // scale.
    EXPECT_NEAR(after / before, std::tan(15.0f * Mathf::Deg2Rad) / std::tan(30.0f * Mathf::Deg2Rad), 1e-4f);
}

TEST_F(CanvasTest, AScalerTakenOffOrAddedReachesTheLayoutAtTheNextFrame) {
    Load("Scaled");
    game->SetScreen(1920, 1080);
    game->RunFrames(1);
    auto& canvas = Get<Canvas>("Canvas");
    // 1080 / 2.4 = 450 units.
    EXPECT_NEAR(canvas.rectTransform()->rect().height, 450.0f, 1e-2f) << "1920 / 800 pixels a unit";

    // Removed at once rather than at a later point in the frame, so the next frame already lays
    // out without a scaler.
    Object::DestroyImmediate(&Get<CanvasScaler>("Canvas"));
    game->RunFrames(1);
    EXPECT_NEAR(canvas.rectTransform()->rect().height, 1080.0f, 1e-2f) << "unscaled: a pixel a unit";

    // No mode is set on the new scaler; 1080 / 2 = 540 shows that it uses its plain factor by
    // default.
    canvas.gameObject().AddComponent<CanvasScaler>().scaleFactor = 2.0f;
    game->RunFrames(1);
    EXPECT_NEAR(canvas.rectTransform()->rect().height, 540.0f, 1e-2f);
}

TEST_F(CanvasTest, AnOverlayCanvasMovedByCodeIsPutBackAtTheNextFrame) {
    Load("Scaled");
    RectTransform& area = *Get<Canvas>("Canvas").rectTransform();
    // A copy, so it keeps the old place when the transform moves.
    const Vector3 placed = area.position();
    area.localPosition = Vector3(5, 5, 5);
    game->RunFrames(1);
    EXPECT_EQ(area.position(), placed);
}

struct ViewCase {
    const char* name;
    int width, height;
};
const ViewCase viewCases[] = {{"Portrait", 1080, 1920}, {"Landscape", 1920, 1080}};

void PrintTo(const ViewCase& row, std::ostream* os) { *os << row.name; }

class CanvasCameraMode : public UiTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(CanvasCameraMode, TheCanvasFillsTheCameraViewAtThePlaneDistance) {
    // The screen is set before loading, because no frame runs between Load and the measurements.
    game->SetScreen(GetParam().width, GetParam().height);
    Load("CameraView");
    const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
    // The eye at (3, 2, -10) looks along +X (turned 90 degrees about Y): right is -Z.
    const Vector3 eye(3, 2, -10), forward(1, 0, 0), right(0, 0, -1), up(0, 1, 0);
    // Half the view's height at distance 50 with a 60 degree vertical field of view, about 28.87.
    // Portrait then has a half width of 28.87 * 1080 / 1920, about 16.24.
    const float halfHeight = 50.0f * std::tan(30.0f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * width / height;

    auto& canvas = Get<Canvas>("Canvas");
    const auto& area = *canvas.rectTransform();
    EXPECT_NEAR(area.rect().width, width / 2.0f, 1e-2f);   // scale factor 2
    // Eye plus 50 along +X, which is (53, 2, -10).
    const Vector3 middle = area.position();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(middle[i], (eye + forward * 50.0f)[i], 1e-3f) << i;

    Vector3 corners[4];
    dynamic_cast<RectTransform&>(Find("Corner").transform()).GetWorldCorners(corners);
    // For portrait this is about (53, 30.87, -26.24): right is -Z, so the half width is taken off
    // z.
    const Vector3 topRight = eye + forward * 50.0f + right * halfWidth + up * halfHeight;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(corners[2][i], topRight[i], 1e-3f) << i;
    // 10 canvas units are 20 pixels: 20 / height of the view's full height.
    EXPECT_NEAR(glm::length(corners[2] - corners[1]), 20.0f / height * 2.0f * halfHeight, 1e-4f);

    // The screen's top-right pixel finds the corner element.
    const auto hits = EventSystem::RaycastAll(Vector2(width - 1.0f, height - 1.0f));
    // Stops the test here when nothing is hit, since front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name, "Corner");
    // The ray goes through a pixel just inside the corner, not the corner itself, hence the wide
    // tolerance.
    EXPECT_NEAR(hits.front().distance, glm::length(topRight - eye), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasCameraMode, testing::ValuesIn(viewCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, ACanvasFollowsItsCameraEveryFrame) {
    Load("CameraView");
    // Only the position changes. The eye still looks along +X, so the canvas middle must land at
    // (50, 0, 0).
    Find("Eye").transform().localPosition = Vector3(0, 0, 0);
    game->RunFrames(1);
    const Vector3 middle = Get<Canvas>("Canvas").rectTransform()->position();
    EXPECT_NEAR(middle.x, 50.0f, 1e-3f);
    EXPECT_NEAR(middle.z, 0.0f, 1e-3f);
}

// Moving this canvas would move its child camera too, so following the camera would never settle.
// It has to stay where it is and only scale to the view.
TEST_F(CanvasTest, ACanvasWhoseCameraIsItsChildStaysAndScalesToTheOrthographicView) {
    Load("OwnCamera");
    auto& canvas = Get<Canvas>("Canvas");
    const RectTransform& area = *canvas.rectTransform();
    // Matched to the height: 1920 / 2048 pixels a unit, so the canvas is 2048 units tall.
    EXPECT_NEAR(canvas.scaleFactor(), 1920.0f / 2048.0f, 1e-5f);
    EXPECT_NEAR(area.rect().height, 2048.0f, 1e-2f);
    // Several frames, so that a drift building up from frame to frame would show.
    game->RunFrames(3);
    EXPECT_EQ(area.position(), Vector3(0.0f));
    // The orthographic view is 10 world units tall and is shared among 2048 canvas units.
    EXPECT_NEAR(area.lossyScale().y, 10.0f / 2048.0f, 1e-7f);

    // "Target" covers canvas units 100..150 x 200..250 from the lower-left corner.
    const float pixels = canvas.scaleFactor();
    // Ray casts take pixels, so canvas units are multiplied by the scale: (125, 225) * 0.9375 is
    // about (117.2, 210.9).
    const auto hits = EventSystem::RaycastAll(Vector2(125.0f, 225.0f) * pixels);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().gameObject->name, "Target");
    // 10 units left of Target's edge at 100, at the same height, so only x puts it outside.
    EXPECT_TRUE(EventSystem::RaycastAll(Vector2(90.0f, 225.0f) * pixels).empty());
}

}  // namespace
