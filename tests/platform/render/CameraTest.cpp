/*
 * Checks a camera's conversions between world, screen, viewport and rays against geometry worked
 * out from its pose, then its aspect, the choice of the main camera and loading from content. The
 * parameterized tests share one tilted, off-centre camera that SetUp builds for each table row.
 * They compare its answers with pixel rects and view heights computed from the row, so an error
 * shared by a conversion and its inverse still shows. The remaining tests build their own cameras
 * or load a scene, and read results through the camera's fields and static queries.
 */
#include "platform/render/Camera.h"

#include "platform/loop/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <gmock/gmock.h>

namespace {

// Rects are fractions of the screen with y counted upwards. The inset differs in offset, width and
// height, so swapped axes or a forgotten offset change the result.
constexpr Rect fullView{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Rect insetView{0.25f, 0.1f, 0.5f, 0.6f};

// One row of the view table. The name becomes the suffix of the generated test's name, so it has
// to be unique and hold only letters, digits and underscores.
struct ViewCase {
    const char* name;
    bool orthographic;
    int screenWidth;
    int screenHeight;
    Rect rect;
};

// Each projection is paired with both screen shapes and both rects, eight rows in all. An inset
// also changes the aspect: on a 1080 by 1920 screen it covers 540 by 1152 pixels, 0.46875 instead
// of 0.5625.
const ViewCase viewCases[] = {
    {"PerspectivePortrait", false, 1080, 1920, fullView},
    {"PerspectiveLandscape", false, 1920, 1080, fullView},
    {"PerspectivePortraitInset", false, 1080, 1920, insetView},
    {"PerspectiveLandscapeInset", false, 1920, 1080, insetView},
    {"OrthographicPortrait", true, 1080, 1920, fullView},
    {"OrthographicLandscape", true, 1920, 1080, fullView},
    {"OrthographicPortraitInset", true, 1080, 1920, insetView},
    {"OrthographicLandscapeInset", true, 1920, 1080, insetView},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes, so it has to stay in the namespace of ViewCase.
void PrintTo(const ViewCase& row, std::ostream* out) { *out << row.name; }

// Points around the camera's view, in front, to the side and behind its near plane.
const Vector3 worldPoints[] = {{0, 0, 0}, {3, -1, 5}, {-4, 6, 20}, {1.5f, 2.5f, -8}, {12, -7, 60}};

// Tolerance for world positions tens of units away.
constexpr float near = 2e-3f;

// Compares the straight-line distance with zero, so one tolerance bounds the error over all three
// axes together. The unit is that of the points: world units, pixels or viewport fractions.
void ExpectNear(Vector3 got, Vector3 want, float tolerance, const char* what) {
    EXPECT_NEAR(glm::distance(got, want), 0.0f, tolerance)
        << what << ": got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", " << want.y
        << ", " << want.z << ")";
}

class CameraView : public EngineTest, public testing::WithParamInterface<ViewCase> {
protected:
    void SetUp() override {
        // The base fixture goes first, because the lines below already use the game it provides.
        EngineTest::SetUp();
        game->SetScreen(GetParam().screenWidth, GetParam().screenHeight);
        GameObject& eye = GameObject::Create("Eye");
        // A position off the origin and a turn about all three axes keep mistakes in rotation
        // order or sign from cancelling out, as they could with an unturned camera.
        eye.transform().SetPosition({1, 2, -10});
        eye.transform().SetEulerAngles({10, 30, 5});
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = GetParam().orthographic;
        // Both sizes are set in every row, though each projection uses one of them. HalfHeight
        // repeats these numbers as half of 50 degrees and as 4, so they have to change together.
        camera->fieldOfView = 50.0f;
        camera->orthographicSize = 4.0f;
        camera->rect = GetParam().rect;
    }

    // Where the camera's rect lies on the screen, in pixels.
    [[nodiscard]] Rect ExpectedPixels() const {
        // The inset on a 1080 by 1920 screen gives x = 270, y = 192, width = 540 and height =
        // 1152.
        const float w = static_cast<float>(GetParam().screenWidth), h = static_cast<float>(GetParam().screenHeight);
        const Rect& r = GetParam().rect;
        return {r.x * w, r.y * h, r.width * w, r.height * h};
    }
    // Half the view's height at a distance in front of the camera.
    [[nodiscard]] float HalfHeight(float distance) const {
        // The field of view is the full vertical angle, so half of it, 25 degrees, spans centre to
        // top edge. At distance 12 that is about 0.4663 * 12 = 5.6 units, while an orthographic
        // view stays at 4 whatever the distance.
        return GetParam().orthographic ? 4.0f : std::tan(25.0f * Mathf::Deg2Rad) * distance;
    }
    [[nodiscard]] Vector3 Position() const { return camera->transform().position(); }
    [[nodiscard]] Vector3 Forward() const { return camera->transform().forward(); }

    Camera* camera = nullptr;
};

TEST_P(CameraView, WorldScreenAndViewportPointsRoundTrip) {
    for (const Vector3 world : worldPoints) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        // The depth is measured along forward, not as the straight distance to the point. It is
        // negative behind the camera, and the round trip has to hold there too.
        EXPECT_NEAR(screen.z, glm::dot(world - Position(), Forward()), 1e-4f) << "z is the depth along the view";
        // Viewport points keep the depth in world units; x and y alone are scaled to fractions of
        // the view.
        EXPECT_NEAR(viewport.z, screen.z, 1e-5f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, near, "screen to world");
        ExpectNear(camera->ViewportToWorldPoint(viewport), world, near, "viewport to world");
        // This tolerance is in pixels, hence coarser than the one for viewport fractions below.
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f, "viewport to screen");
        ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f, "screen to viewport");
    }
}

TEST_P(CameraView, EdgesOfTheViewMeetTheEdgesOfThePixelRect) {
    const Rect want = ExpectedPixels();
    const Rect pixels = camera->pixelRect();
    EXPECT_NEAR(pixels.x, want.x, 1e-3f);
    EXPECT_NEAR(pixels.y, want.y, 1e-3f);
    EXPECT_NEAR(pixels.width, want.width, 1e-3f);
    EXPECT_NEAR(pixels.height, want.height, 1e-3f);
    EXPECT_NEAR(camera->aspect(), want.width / want.height, 1e-5f);

    const float distance = 12.0f;
    const Transform& pose = camera->transform();
    const Vector3 centre = Position() + Forward() * distance;
    const float halfHeight = HalfHeight(distance);
    // The width follows from the height and the pixel rect's shape. The orthographic portrait
    // inset gives 4 * 540 / 1152 = 1.875 units to each side.
    const float halfWidth = halfHeight * want.width / want.height;
    struct Edge {
        const char* name;
        Vector3 world;
        Vector2 screen;
    };
    // Pairs world points on the plane 12 units ahead with the pixels they must land on. Offsets
    // use the camera's own up and right, since its tilt makes the world axes useless for finding
    // the edges.
    const Edge edges[] = {
        {"Centre", centre, want.center()},
        {"Top", centre + pose.up() * halfHeight, {want.center().x, want.yMax()}},
        {"Bottom", centre - pose.up() * halfHeight, {want.center().x, want.yMin()}},
        {"Right", centre + pose.right() * halfWidth, {want.xMax(), want.center().y}},
        {"BottomLeft", centre - pose.right() * halfWidth - pose.up() * halfHeight, {want.xMin(), want.yMin()}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        const Vector3 screen = camera->WorldToScreenPoint(edge.world);
        EXPECT_NEAR(screen.x, edge.screen.x, 0.05f);
        EXPECT_NEAR(screen.y, edge.screen.y, 0.05f);
        EXPECT_NEAR(screen.z, distance, 1e-4f);
        // The third component handed back is the depth along forward, which picks one world point
        // out of all those behind the same pixel.
        ExpectNear(camera->ScreenToWorldPoint({edge.screen.x, edge.screen.y, distance}), edge.world, near,
                   "screen edge to world");
    }
}

TEST_P(CameraView, RayThroughTheCentreRunsAlongForward) {
    const Vector2 middle = ExpectedPixels().center();
    const Ray ray = camera->ScreenPointToRay({middle.x, middle.y, 0});
    ExpectNear(ray.direction, Forward(), 1e-5f, "direction");
    // The ray starts on the near plane rather than at the camera's position, in both projections.
    ExpectNear(ray.origin, Position() + Forward() * camera->nearClipPlane, 1e-4f, "origin on the near plane");
    const Ray viewportRay = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(viewportRay.direction, Forward(), 1e-5f, "viewport ray");

    // Every ray passes through the world points of its screen point.
    const Rect pixels = ExpectedPixels();
    // A point away from the centre, 90% across and 20% up. In perspective its ray leaves at an
    // angle; in an orthographic view it stays parallel to forward but starts off to the side.
    const Vector2 corner{pixels.x + pixels.width * 0.9f, pixels.y + pixels.height * 0.2f};
    const Ray slanted = camera->ScreenPointToRay({corner.x, corner.y, 0});
    for (const float depth : {1.0f, 30.0f}) {
        const Vector3 point = camera->ScreenToWorldPoint({corner.x, corner.y, depth});
        const Vector3 along = point - slanted.origin;
        // Taking away the part along the ray leaves the perpendicular distance from it, which is
        // zero for a point on the line. This needs a direction of unit length.
        const Vector3 off = along - slanted.direction * glm::dot(along, slanted.direction);
        EXPECT_NEAR(glm::length(off), 0.0f, near) << "depth " << depth;
        // A line also runs backwards, so the point has to lie ahead of the origin as well. The
        // nearer depth, 1, therefore has to be beyond the near plane.
        EXPECT_GT(glm::dot(along, slanted.direction), 0.0f);
    }
}

TEST_P(CameraView, DrawingMatricesAgreeWithTheConversions) {
    const glm::mat4 view = camera->worldToCameraMatrix();
    const glm::mat4 projection = camera->projectionMatrix();
    // Column 3 of a glm matrix is its translation, so this compares where the camera's origin goes
    // after both matrices, not the whole product with the identity.
    EXPECT_NEAR(glm::distance(glm::mat4(camera->cameraToWorldMatrix() * view)[3], Vector4(0, 0, 0, 1)), 0.0f, 1e-4f);
    for (const Vector3 world : worldPoints) {
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        if (viewport.z <= 0.5f) continue;   // behind the camera the drawing matrices clip instead
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
        const Vector4 eye = view * Vector4(world, 1.0f);
        EXPECT_NEAR(eye.z, -viewport.z, 1e-4f) << "camera space looks down -Z";
        const Vector4 clip = projection * eye;
        // Dividing by w gives -1 to 1 across the view, and halving and shifting turns that into
        // viewport fractions: -1 becomes 0, 0 becomes 0.5 and 1 becomes 1.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraView, testing::ValuesIn(viewCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraTest : public EngineTest {};

TEST_F(CameraTest, AspectFollowsTheTargetTextureUnlessSet) {
    Camera& camera = GameObject::Create("Eye").AddComponent<Camera>();
    // With no target the aspect is the screen's, here 1080 / 1920 = 0.5625.
    EXPECT_NEAR(camera.aspect(), 1080.0f / 1920.0f, 1e-6f);
    RenderTexture* texture = RenderTexture::Create(200, 100, 24, "Target");
    camera.targetTexture = texture;
    EXPECT_NEAR(camera.aspect(), 2.0f, 1e-6f);
    EXPECT_EQ(camera.pixelWidth(), 200);
    EXPECT_EQ(camera.pixelHeight(), 100);
    // The point is forward times 5 in world space, so it lies straight ahead only while the new
    // camera stands at the origin. It lands in the middle of the 200 by 100 texture, not of the
    // screen.
    const Vector3 middle = camera.WorldToScreenPoint(camera.transform().forward() * 5.0f);
    EXPECT_NEAR(middle.x, 100.0f, 1e-3f);
    EXPECT_NEAR(middle.y, 50.0f, 1e-3f);

    // A set aspect wins over the target's. The negative one leaves 0.5 in place, and a reset
    // returns to the texture's 200 / 100.
    camera.SetAspect(0.5f);
    camera.SetAspect(-1.0f);   // ignored
    EXPECT_NEAR(camera.aspect(), 0.5f, 1e-6f);
    camera.ResetAspect();
    EXPECT_NEAR(camera.aspect(), 2.0f, 1e-6f);

    // A viewport partly off the target is cut to it.
    camera.rect = {0.5f, -0.5f, 1.0f, 1.0f};
    // On the 200 by 100 target the rect spans x from 100 to 300 and y from -50 to 50. Cutting it
    // leaves 100 to 200 and 0 to 50.
    const Rect pixels = camera.pixelRect();
    EXPECT_EQ(pixels, (Rect{100, 0, 100, 50}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    const auto make = [](const char* name, const char* tag, float depth) -> Camera& {
        GameObject& object = GameObject::Create(name);
        object.tag = tag;
        Camera& camera = object.AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    };
    // The four cameras each fail or pass for a different reason: wrong tag, disabled, inactive
    // object, and none of these. Their depths differ from their creation order, so sorting by
    // depth is visible in the list.
    Camera& untagged = make("Untagged", "Untagged", -1);
    Camera& disabled = make("Disabled", "MainCamera", 5);
    disabled.SetEnabled(false);
    Camera& hidden = make("Hidden", "MainCamera", 0);
    hidden.gameObject().SetActive(false);
    Camera& chosen = make("Chosen", "MainCamera", 3);
    EXPECT_EQ(Camera::main(), &chosen);
    EXPECT_THAT(Camera::allCameras(), testing::ElementsAre(&untagged, &chosen)) << "by depth";

    // This camera was created before the chosen one but is enabled after it. Creation order
    // therefore does not decide which is main, while the list still places it last by its depth of
    // 5.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &chosen) << "the earlier enabled camera stays main";
    EXPECT_THAT(Camera::allCameras(), testing::ElementsAre(&untagged, &chosen, &disabled));
    chosen.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &disabled);
    Object::Destroy(&disabled.gameObject());
    // The destruction is given a frame to take effect before the main camera is asked for again.
    game->RunFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &hidden);
    // The untagged and the formerly hidden camera remain; the chosen one is disabled and the other
    // is destroyed.
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

class CameraContentTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("camera"); }
};

TEST_F(CameraContentTest, ContentSetsTheRegisteredFields) {
    ASSERT_TRUE(game->engine().LoadFirstScene());
    game->RunFrames(1);
    Camera* eye = Camera::main();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->name(), "Eye");
    EXPECT_FLOAT_EQ(eye->fieldOfView, 40.0f);
    // A near plane behind the camera is kept as the content gives it; this camera is orthographic.
    EXPECT_FLOAT_EQ(eye->nearClipPlane, -10.0f);
    EXPECT_FLOAT_EQ(eye->farClipPlane, 500.0f);
    EXPECT_FLOAT_EQ(eye->depth, 2.0f);
    EXPECT_TRUE(eye->orthographic);
    EXPECT_FLOAT_EQ(eye->orthographicSize, 2.0f);
    EXPECT_EQ(eye->cullingMask, 256);
    EXPECT_EQ(eye->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(eye->backgroundColor, (Color{0.5f, 0.25f, 0.0f, 0.0f}));
    ASSERT_TRUE(eye->targetTexture);
    EXPECT_EQ(eye->targetTexture->name, "Preview");
    EXPECT_EQ(eye->targetTexture->depth, 0);
    EXPECT_FLOAT_EQ(eye->aspect(), 2.0f);

    GameObject* plain = GameObject::Find("Plain");
    ASSERT_NE(plain, nullptr);
    // A camera whose content leaves these fields out shows the defaults. A mask of -1 has every
    // bit set.
    const Camera* defaults = plain->GetComponent<Camera>();
    EXPECT_EQ(defaults->cullingMask, -1) << "every layer unless set";
    EXPECT_EQ(defaults->clearFlags, CameraClearFlags::Skybox);
    EXPECT_FALSE(defaults->targetTexture);

    const Camera* broken = GameObject::Find("Broken")->GetComponent<Camera>();
    EXPECT_FALSE(broken->targetTexture) << "a bad render texture loads as nothing";
    EXPECT_EQ(game->log.Count("RenderTextures/Broken.rendertexture.json] render texture needs"), 1);
}

}  // namespace
