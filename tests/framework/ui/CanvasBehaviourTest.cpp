/*
 * Loads small scenes and checks how CanvasBehaviour pairs a canvas with a UI camera, keeps a list
 * of its wrappers and picks the object under a point. The fixture finds objects by name and throws
 * when one is missing, so a wrong scene fails with a readable message instead of a null
 * dereference. The list is shared static state: wrappers join it as a scene loads and leave it
 * when their object or scene goes, and its order also decides which canvas a pick asks first.
 */
#include "framework/ui/CanvasBehaviour.h"

#include "framework/components/CameraBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class CanvasBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("mainui"); }

    // Loads the scene and runs a frame, so that its wrappers have set themselves up before a test
    // looks at them.
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        game->RunFrames(1);
    }
    static GameObject& Find(const std::string& name) {
        GameObject* found = GameObject::Find(name);
        // An exception is used because the fatal ASSERT macros work only in functions that return
        // void.
        if (!found) throw std::runtime_error("no object [" + name + "]");
        return *found;
    }
    static CanvasBehaviour& Wrapper(const std::string& name) {
        CanvasBehaviour* wrapper = Find(name).GetComponent<CanvasBehaviour>();
        if (!wrapper) throw std::runtime_error("[" + name + "] has no canvas wrapper");
        return *wrapper;
    }
    static bool Listed(const CanvasBehaviour* wrapper) {
        const auto& list = CanvasBehaviour::GetList();
        // Compares addresses, so another wrapper with the same object name does not count.
        return std::any_of(list.begin(), list.end(), [&](const Ref<CanvasBehaviour>& each) { return each.Get() == wrapper; });
    }
    static std::string PickedName(Vector2 point) {
        // Turns the result into a name, with "nothing" for a null pick, so that hits and misses
        // are compared and printed in the same way.
        const GameObject* picked = CanvasBehaviour::Pick(point);
        return picked ? picked->name : std::string("nothing");
    }
};

TEST_F(CanvasBehaviourTest, ACanvasWithoutARigGetsAnOrthographicUICameraOfItsOwn) {
    Load("Canvases");
    CanvasBehaviour& bare = Wrapper("Bare");
    ASSERT_TRUE(bare.Camera());
    // The wrapper makes the rig as a direct child at the origin with scale 1, so the canvas object
    // is its only source of placement.
    const GameObject& rig = bare.Camera()->gameObject();
    EXPECT_EQ(rig.name, "Camera");
    EXPECT_EQ(rig.transform().parent(), &bare.gameObject().transform());
    EXPECT_EQ(rig.transform().localPosition, Vector3(0.0f));
    EXPECT_EQ(rig.transform().localScale, Vector3(1.0f));

    Camera* camera = bare.Camera()->Get();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth) << "the scene drawn before stays visible";
    EXPECT_EQ(camera->cullingMask, 1 << 5) << "the UI layer only";
    // The depth belongs to this wrapper: the one in "No Canvas" gives its camera 3.
    EXPECT_FLOAT_EQ(camera->depth, 7.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, -10.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 10.0f);

    ASSERT_TRUE(bare.Canvas());
    EXPECT_EQ(bare.Canvas()->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(bare.Canvas()->worldCamera.Get(), camera);
    EXPECT_EQ(bare.GraphicRaycaster(), bare.gameObject().GetComponent<GraphicRaycaster>());

    // Drawn after the scene's camera of depth 0.
    const auto cameras = Camera::allCameras();
    const auto world = std::find(cameras.begin(), cameras.end(), Find("World Camera").GetComponent<Camera>());
    const auto ui = std::find(cameras.begin(), cameras.end(), camera);
    // Needed before the comparison: a missing UI camera would give end(), and a world camera found
    // anywhere would then pass as earlier. A missing world camera needs no such check, since end()
    // is not less than the position of ui.
    ASSERT_NE(ui, cameras.end());
    EXPECT_LT(world, ui);
}

TEST_F(CanvasBehaviourTest, ARigAlreadyBelowTheCanvasIsUsedAndSetUpForTheUI) {
    Load("Canvases");
    CanvasBehaviour& rigged = Wrapper("Rigged");
    ASSERT_TRUE(rigged.Camera());
    EXPECT_EQ(rigged.Camera()->gameObject().name, "Rig");
    EXPECT_EQ(rigged.gameObject().transform().Find("Camera"), nullptr) << "no second rig";
    Camera* camera = rigged.Camera()->Get();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->cullingMask, 1 << 5);
    EXPECT_EQ(rigged.Canvas()->worldCamera.Get(), camera);
    EXPECT_EQ(rigged.Canvas()->renderMode, RenderMode::ScreenSpaceCamera);
}

// Both canvases end in camera mode with a rig below them. What differs is the camera they point
// to: "Kept" stays with the world camera, while "Switched" is handed the camera of its own rig.
TEST_F(CanvasBehaviourTest, OnlyACameraModeCanvasWithACameraKeepsItsCamera) {
    Load("Canvases");
    const Camera* outside = Find("World Camera").GetComponent<Camera>();
    struct Row {
        const char* canvas;
        bool keepsOutside;
    };
    for (const Row row : {Row{"Kept", true}, Row{"Switched", false}}) {
        SCOPED_TRACE(row.canvas);
        CanvasBehaviour& wrapper = Wrapper(row.canvas);
        ASSERT_TRUE(wrapper.Camera()) << "a rig is made all the same";
        EXPECT_EQ(wrapper.Canvas()->renderMode, RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(wrapper.Canvas()->worldCamera.Get() == outside, row.keepsOutside);
        if (!row.keepsOutside) {
            EXPECT_EQ(wrapper.Canvas()->worldCamera.Get(), wrapper.Camera()->Get());
        }
    }
    // Keeping an outside camera must not turn it into a UI camera. It stays in perspective, and
    // its mask of -1 has all bits set, so it still draws all layers.
    EXPECT_FALSE(outside->orthographic) << "the world camera is left alone";
    EXPECT_EQ(outside->cullingMask, -1);
}

// The rig does not depend on a Canvas component: the camera is still made orthographic with its
// own depth, and the wrapper is still listed. Code that walks the list must therefore expect
// Canvas() to be empty.
TEST_F(CanvasBehaviourTest, AWrapperWithoutACanvasStillSetsUpItsRig) {
    Load("Canvases");
    CanvasBehaviour& wrapper = Wrapper("No Canvas");
    EXPECT_FALSE(wrapper.Canvas());
    ASSERT_TRUE(wrapper.Camera());
    ASSERT_TRUE(wrapper.Camera()->Get());
    EXPECT_TRUE(wrapper.Camera()->Get()->orthographic);
    EXPECT_FLOAT_EQ(wrapper.Camera()->Get()->depth, 3.0f);
    EXPECT_TRUE(Listed(&wrapper));
}

TEST_F(CanvasBehaviourTest, WrappersAreListedInOrderOfCreationUntilTheyGo) {
    Load("Canvases");
    const std::vector<std::string> expected{"Bare", "Rigged", "Kept", "Switched", "No Canvas"};
    std::vector<std::string> listed;
    for (const Ref<CanvasBehaviour>& wrapper : CanvasBehaviour::GetList()) listed.push_back(wrapper->gameObject().name);
    EXPECT_EQ(listed, expected);

    // Valid only until the frame below, after which the wrapper is gone and the list drops from
    // five entries to four.
    CanvasBehaviour* kept = &Wrapper("Kept");
    Object::Destroy(&kept->gameObject());
    game->RunFrames(1);
    EXPECT_EQ(CanvasBehaviour::GetList().size(), 4u);

    SceneManager::UnloadSceneAsync("Canvases");
    game->RunFrames(2);
    EXPECT_TRUE(CanvasBehaviour::GetList().empty()) << "an unload takes its scene's wrappers";
}

TEST_F(CanvasBehaviourTest, WidthAndHeightAreTheCanvasRectangleInCanvasUnits) {
    Load("Play");
    CanvasBehaviour& main = Wrapper("Canvas");
    EXPECT_FLOAT_EQ(main.Width(), 540.0f);   // two pixels a unit on 1080 x 1920
    EXPECT_FLOAT_EQ(main.Height(), 960.0f);
}

TEST_F(CanvasBehaviourTest, PickAnswersTheFrontHitOfTheEarliestCanvasThatHasOne) {
    Load("Pick");
    // The middle of a 1080 x 1920 screen, so picks are given in pixels and not in canvas units.
    const Vector2 centre(540.0f, 960.0f);
    // B draws over A, but A was registered first.
    EXPECT_EQ(PickedName(centre), "A Button");
    // Moved 150 pixels off the centre, the point misses A's button and falls on the panel of the
    // same canvas.
    EXPECT_EQ(PickedName(Vector2(540.0f, 960.0f + 150.0f)), "A Panel");
    // A is asked first but has no hit here, so the search goes on to B. The next point misses both
    // canvases.
    EXPECT_EQ(PickedName(Vector2(150.0f, 150.0f)), "B Corner") << "nothing of A there";
    EXPECT_EQ(PickedName(Vector2(1000.0f, 1800.0f)), "nothing");

    // The same point now answers B, which shows that the earlier answer came from the order of the
    // list and not from what is drawn in front.
    Object::Destroy(&Find("A"));
    game->RunFrames(1);
    EXPECT_EQ(PickedName(centre), "B Button") << "a destroyed canvas is no longer asked";
}

}  // namespace
