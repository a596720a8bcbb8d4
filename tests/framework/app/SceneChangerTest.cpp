/*
 * Steps a started game frame by frame through screen changes. ON puts up a change object at once,
 * the next frame captures the screen into its picture, and only then does the completion run or a
 * scene load begin. OFF makes the changer forget the change, after which the picture fades and is
 * freed. Results are read from a shared list that NoteCompletion fills and from the live
 * SceneChangerBehaviour objects. The game's own start-up change must be over before a test begins,
 * because a request made while a change runs is dropped.
 */
#include "framework/app/SceneChanger.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/ScreenInterface.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RawImage.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <nlohmann/json.hpp>

namespace {

// The two arguments of one completion call, kept as Vars so that a test can compare them with what
// it passed in or ask which type the changer supplied instead.
struct Completion {
    Var wParam;
    Var lParam;
};

// The list is a function-local static and so outlives a test. The main fixture empties it before
// and after each test; a test on another fixture has to clear it itself.
std::vector<Completion>& Completions() {
    static std::vector<Completion> calls;
    return calls;
}

void NoteCompletion(Var wParam, Var lParam) { Completions().push_back({wParam, lParam}); }

// The real game, started, with its own start-up change over: level scenes that are
// not in the content load as scenes holding one object named "<scene> Root".
class SceneChangerTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    // The traces are cleared last, so that later searches through them see nothing that start-up
    // wrote.
    void SetUp() override {
        Completions().clear();
        EngineTest::SetUp();
        // Fills in a scene and returns true for whatever name is asked, so "Arena" can be loaded
        // and holds a single "Arena Root".
        SceneManager::SetSceneSource([](const std::string& name, nlohmann::json& scene) {
            scene = nlohmann::json{{"objects", nlohmann::json::array({nlohmann::json{{"name", name + " Root"}}})}};
            return true;
        });
        game->engine().LoadFirstScene();
        // The && matters: This is read only once IsStartup() holds.
        ASSERT_TRUE(game->RunUntil(
            [] { return ApplicationBehaviourBase::IsStartup() && ApplicationBehaviourBase::This->isStartup; }, 60));
        // Both conditions are needed. Current() is already empty when OFF is called, while the
        // fading object lives on for a third of a second and would still be counted by Changes().
        ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && Changes().empty(); }, 120))
            << "the start-up's own change never ended";
        ASSERT_TRUE(MainUI::Fore());
        game->traces.clear();
    }

    void TearDown() override {
        EngineTest::TearDown();
        Completions().clear();
    }

    // Also finds changes that OFF has made the changer forget and that are still fading, which
    // Current() no longer returns.
    static std::vector<SceneChangerBehaviour*> Changes() {
        return GameObject::FindObjectsOfType<SceneChangerBehaviour>(true);
    }

    // Throws because a gtest ASSERT can only return from a void function, and this one has to
    // return a reference. The exception ends the calling test as a failure.
    static RawImage& Picture(SceneChangerBehaviour& change) {
        RawImage* image = change.Image();
        if (!image) throw std::runtime_error("the change has no picture");
        return *image;
    }
};

TEST_F(SceneChangerTest, WithoutASceneTheCompletionRunsOnceInTheFrameOfTheCaptureAndThePictureHolds) {
    // Fixes the size the captured texture is compared with further down; the frame lets the new
    // size settle before the request.
    game->SetScreen(720, 1280);
    game->RunFrames(1);
    const Var wParam = Var::Box(7);
    const Var lParam = Var::Box(std::string("camp"));
    SceneChanger::ON(Callback(&NoteCompletion), wParam, lParam);

    // Held as a Ref because it turns false when the object is destroyed, so the later checks can
    // ask whether the change still lives.
    Ref<SceneChangerBehaviour> change = SceneChanger::Current();
    ASSERT_TRUE(change);
    const Transform& canvas = *MainUI::Fore()->Transform();
    EXPECT_EQ(change->gameObject().transform().parent(), &canvas);
    // Sibling indices start at zero, so the last of n children has index n - 1, and later siblings
    // in a UI are drawn on top.
    EXPECT_EQ(change->gameObject().transform().GetSiblingIndex(), canvas.childCount() - 1) << "drawn over the UI";
    EXPECT_FALSE(Picture(*change).texture);
    EXPECT_TRUE(Completions().empty()) << "nothing runs before the screen is captured";

    // One frame covers both the capture and the completion. The count is checked again two seconds
    // later to show that the call is not repeated.
    game->RunFrames(1);
    ASSERT_EQ(Completions().size(), 1u);
    EXPECT_TRUE(Completions()[0].wParam == wParam);
    EXPECT_TRUE(Completions()[0].lParam == lParam);
    RawImage& picture = Picture(*change);
    ASSERT_TRUE(picture.texture);
    EXPECT_EQ(picture.texture->width(), 720);
    EXPECT_EQ(picture.texture->height(), 1280);
    // The cast gives null for a texture of another type, so the assertion below guards the read of
    // applied.
    const auto* capture = dynamic_cast<const Texture2D*>(picture.texture.Get());
    ASSERT_TRUE(capture);
    EXPECT_GE(capture->applied, 1);
    EXPECT_EQ(picture.color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    const Rect area = change->Transform()->rect();
    EXPECT_FLOAT_EQ(area.width, ScreenInterface::Width());
    EXPECT_FLOAT_EQ(area.height, ScreenInterface::Height());
    EXPECT_EQ(SceneChanger::Current(), change.Get()) << "the change runs until OFF";

    game->RunSeconds(2.0f);
    EXPECT_EQ(Completions().size(), 1u);
    ASSERT_TRUE(change) << "the picture stays until OFF";
    EXPECT_FLOAT_EQ(picture.color.a, 1.0f);
}

// Tries three forms of ON against a running change: without a scene, by scene level and by scene
// name. Only the first request's wParam of 1 may arrive.
TEST_F(SceneChangerTest, ARequestWhileAChangeRunsIsDropped) {
    SceneChanger::ON(Callback(&NoteCompletion), Var::Box(1));
    SceneChangerBehaviour* first = SceneChanger::Current();
    SceneChanger::ON(Callback(&NoteCompletion), Var::Box(2));
    SceneChanger::ON(SceneLevel::Camp, Callback(&NoteCompletion));
    SceneChanger::ON(std::string("Arena"), Callback(&NoteCompletion));
    EXPECT_EQ(SceneChanger::Current(), first);
    game->RunFrames(3);
    ASSERT_EQ(Completions().size(), 1u);
    EXPECT_EQ(Completions()[0].wParam.As<int>(), 1);
    EXPECT_EQ(Changes().size(), 1u);

    // A request that had been queued instead of dropped would start once the running change ends.
    // The second that follows shows no further completion and neither scene.
    SceneChanger::OFF();
    game->RunSeconds(1.0f);
    EXPECT_EQ(Completions().size(), 1u);
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneLevel::Camp)).IsValid());
    EXPECT_FALSE(SceneManager::GetSceneByName("Arena").IsValid());
}

TEST_F(SceneChangerTest, OffWithNoRunningChangeDoesNothing) {
    // Counted before the calls, so that an object made by an OFF with nothing to end would show up
    // as a difference.
    const size_t objects = game->engine().ObjectCount();
    SceneChanger::OFF();
    // The two-argument form of OFF, which can be wrapped in a Callback, has to be just as harmless
    // when no change runs.
    SceneChanger::funcOFF({}, {});
    game->RunFrames(2);
    EXPECT_FALSE(SceneChanger::Current());
    EXPECT_EQ(game->engine().ObjectCount(), objects);

    // A second OFF after a change has ended leaves its fade alone.
    SceneChanger::ON();
    game->RunFrames(1);
    SceneChanger::OFF();
    SceneChanger::OFF();
    game->RunSeconds(0.5f);
    EXPECT_TRUE(Changes().empty());
}

TEST_F(SceneChangerTest, AfterOffThePictureFadesOutInAThirdOfASecondOfGameTime) {
    SceneChanger::ON();
    game->RunFrames(1);
    Ref<SceneChangerBehaviour> change = SceneChanger::Current();
    ASSERT_TRUE(change);
    SceneChanger::OFF();
    EXPECT_FALSE(SceneChanger::Current()) << "forgotten before the fade ends";

    // Ten frames of 1/60 s at three a second: sin(0.5^2 * pi/2) of the way to clear.
    game->RunFrames(10);
    ASSERT_TRUE(change);
    // Progress after ten frames is 10/60 * 3 = 0.5, squared 0.25, and sin(0.25 * pi/2) is about
    // 0.383. That leaves an alpha of about 0.617.
    const float expected = 1.0f - std::sin(0.25f * 3.14159265f / 2.0f);
    EXPECT_NEAR(Picture(*change).color.a, expected, 1e-3f);
    EXPECT_FLOAT_EQ(Picture(*change).color.r, 1.0f) << "only the alpha fades";

    // The fade lasts 20 frames. This makes 18 in all, 0.3 s, and the next step makes 22, about
    // 0.37 s, so each check keeps two frames clear of the limit.
    game->RunFrames(8);
    EXPECT_TRUE(change) << "still fading at 0.3 s";
    game->RunFrames(4);
    EXPECT_FALSE(change) << "gone once a third of a second has passed";
}

TEST_F(SceneChangerTest, ATimeScaleOfZeroHoldsThePictureOpaque) {
    // The scale is a static value and stays at zero until the test sets it back, so OFF is called
    // with the clock stopped.
    Time::timeScale = 0.0f;
    SceneChanger::ON();
    game->RunFrames(1);
    Ref<SceneChangerBehaviour> change = SceneChanger::Current();
    ASSERT_TRUE(change);
    SceneChanger::OFF();
    // The fade adds up scaled time. Two seconds at scale zero add nothing to its progress, so the
    // alpha stays at 1 and the object is kept.
    game->RunSeconds(2.0f);
    ASSERT_TRUE(change);
    EXPECT_FLOAT_EQ(Picture(*change).color.a, 1.0f);

    Time::timeScale = 1.0f;
    // The same fade now runs through without a second OFF, since half a second is longer than the
    // third it needs.
    game->RunSeconds(0.5f);
    EXPECT_FALSE(change);
}

// OFF clears Current() before the fade is over, so a new ON is accepted while the old picture is
// still visible. Two change objects then exist side by side, and each ends on its own.
TEST_F(SceneChangerTest, ARequestDuringTheFadeStartsASecondCaptureOverTheFadingOne) {
    SceneChanger::ON();
    game->RunFrames(1);
    Ref<SceneChangerBehaviour> fading = SceneChanger::Current();
    SceneChanger::OFF();
    // Three frames are 0.05 s, well inside the fade, so the first picture is still there when the
    // next request comes.
    game->RunFrames(3);
    ASSERT_TRUE(fading);

    SceneChanger::ON(Callback(&NoteCompletion), Var::Box(2));
    Ref<SceneChangerBehaviour> second = SceneChanger::Current();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), fading.Get());
    // The higher sibling index puts the new picture over the fading one.
    EXPECT_GT(second->gameObject().transform().GetSiblingIndex(), fading->gameObject().transform().GetSiblingIndex());
    game->RunFrames(1);
    ASSERT_EQ(Completions().size(), 1u);
    EXPECT_EQ(Completions()[0].wParam.As<int>(), 2);

    // Enough for the first fade to finish. The second change has had no OFF and must be untouched
    // by the end of the first.
    game->RunSeconds(0.5f);
    EXPECT_FALSE(fading);
    ASSERT_TRUE(second) << "the second change holds until its own OFF";
    EXPECT_FLOAT_EQ(Picture(*second).color.a, 1.0f);
}

TEST_F(SceneChangerTest, EachPictureIsFreedWhenItsChangeEndsSoNonePileUp) {
    // The same three changes run twice, without and with a screen reader, because only the second
    // case gives the textures pixels to keep.
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "headless");
        // A window's screen reads as grey.
        if (window)
            Texture2D::SetScreenReader([](int, int, int w, int h, std::vector<uint8_t>& rgba) {
                // Four bytes a pixel, so a 2 by 1 area gives 8 bytes of 128. The casts come before
                // the multiplication, so the product is not worked out in int.
                rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 128);
                return true;
            });
        // These Refs do not keep the textures alive. They turn false on destruction, which is how
        // the last check in the loop sees that a picture was freed.
        std::vector<Ref<Texture>> pictures;
        for (int change = 0; change < 3; ++change) {
            SceneChanger::ON();
            game->RunFrames(1);
            Ref<SceneChangerBehaviour> running = SceneChanger::Current();
            ASSERT_TRUE(running);
            pictures.push_back(Picture(*running).texture);
            ASSERT_TRUE(pictures.back());
            EXPECT_EQ(pictures.back()->KeepsPixels(), window) << "headless nothing is drawn, so nothing is kept";
            SceneChanger::OFF();
            game->RunFrames(3);
            EXPECT_TRUE(pictures.back()) << "shown while it fades";
            game->RunSeconds(0.5f);
            EXPECT_FALSE(running);
            EXPECT_FALSE(pictures.back()) << "freed with its change, not at the next release of unused resources";
        }
        // An empty function takes the reader away again; it was set by a static call and does not
        // belong to this test's objects.
        Texture2D::SetScreenReader({});
    }
}

// OFF is called here from inside the capture's own completion call, before that step has finished.
// The behaviour must come out of it enabled, or the fade would never advance.
TEST_F(SceneChangerTest, ACompletionThatEndsTheChangeAtOnceLetsThePictureFade) {
    SceneChanger::ON(Callback(&SceneChanger::funcOFF));
    Ref<SceneChangerBehaviour> change = SceneChanger::Current();
    ASSERT_TRUE(change);
    game->RunFrames(1);
    EXPECT_FALSE(SceneChanger::Current());
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->enabled()) << "the capture's own switch-off must not undo OFF";
    game->RunSeconds(0.5f);
    EXPECT_FALSE(change) << "the picture would otherwise cover the screen for good";
}

TEST_F(SceneChangerTest, ALoadStartsWithTheCaptureAndKeepsTheOpenLevels) {
    // One way to ask for a load. With givesWParam set, the completion must get the caller's own
    // value back; without it, the changer puts the loaded Scene there.
    struct Row {
        const char* name;
        std::function<void(Var wParam)> start;
        const char* scene;
        bool givesWParam;
    };
    // SceneLevel::Camp and build index 3 lead to the same scene, so the first two rows both expect
    // "Camp".
    const Row rows[] = {
        {"scene level", [](Var w) { SceneChanger::ON(SceneLevel::Camp, Callback(&NoteCompletion), w, Var::Box(9)); },
         "Camp", false},
        {"build index", [](Var w) { SceneChanger::ON(3, Callback(&NoteCompletion), w, Var::Box(9)); }, "Camp", true},
        {"scene name",
         [](Var w) { SceneChanger::ON(std::string("Arena"), Callback(&NoteCompletion), w, Var::Box(9)); }, "Arena",
         false},
        {"scene name, own wParam",
         [](Var w) { SceneChanger::ON(std::string("Arena"), Callback(&NoteCompletion), w, Var::Box(9)); }, "Arena",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Completions().clear();
        const int openScenes = SceneManager::sceneCount();
        const Var wParam = row.givesWParam ? Var::Box(std::string("mine")) : Var();
        row.start(wParam);
        ASSERT_TRUE(SceneChanger::Current());
        EXPECT_FALSE(SceneManager::GetSceneByName(row.scene).IsValid()) << "nothing is asked before the capture";

        // Waits for the completion instead of counting frames, since the load only starts with the
        // capture and may need further frames.
        ASSERT_TRUE(game->RunUntil([] { return !Completions().empty(); }, 10));
        ASSERT_EQ(Completions().size(), 1u);
        const Scene loaded = SceneManager::GetSceneByName(row.scene);
        ASSERT_TRUE(loaded.isLoaded());
        EXPECT_EQ(SceneManager::sceneCount(), openScenes + 1) << "the load is additive";
        if (row.givesWParam) {
            EXPECT_TRUE(Completions()[0].wParam == wParam);
        } else {
            // The type is asserted first, so that As<Scene>() is reached only when a Scene is
            // really held. Comparing handles then shows that it is this very scene.
            ASSERT_TRUE(Completions()[0].wParam.Is<Scene>());
            EXPECT_EQ(Completions()[0].wParam.As<Scene>().handle(), loaded.handle());
        }
        EXPECT_EQ(Completions()[0].lParam.As<int>(), 9);
        ASSERT_TRUE(SceneChanger::Current());
        EXPECT_FLOAT_EQ(Picture(*SceneChanger::Current()).color.a, 1.0f) << "the picture waits for the caller's OFF";

        SceneChanger::OFF();
        // Camp and Arena are each loaded by two rows. A scene left open would make the next row's
        // check that nothing is loaded before the capture fail.
        SceneManager::UnloadSceneAsync(loaded);
        game->RunSeconds(0.5f);
        ASSERT_TRUE(Changes().empty());
    }
}

// Without a completion there is nobody to be told that the scene is ready, yet the load must still
// happen and the change must still wait for an OFF.
TEST_F(SceneChangerTest, ALoadWithoutACompletionStillLoads) {
    SceneChanger::ON(SceneLevel::Camp);
    game->RunFrames(3);
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneLevel::Camp)).isLoaded());
    EXPECT_TRUE(SceneChanger::Current());
}

// An index that leads to no scene does not cancel the change: the screen is still captured and
// covered, and only the load and the completion are left out. The caller therefore still has to
// call OFF.
TEST_F(SceneChangerTest, ATargetThatIsNoSceneShowsThePictureAndDoesNothingElse) {
    for (const int index : {-5, 999}) {
        SCOPED_TRACE(index);
        Completions().clear();
        game->traces.clear();
        const int openScenes = SceneManager::sceneCount();
        SceneChanger::ON(index, Callback(&NoteCompletion));
        game->RunFrames(5);
        EXPECT_TRUE(Completions().empty());
        EXPECT_EQ(SceneManager::sceneCount(), openScenes);
        // rfind with position 0 looks only at the start of the line, so npos means that the line
        // does not begin with this prefix.
        for (const std::string& line : game->traces) EXPECT_EQ(line.rfind("trace: scene-loaded", 0), std::string::npos) << line;
        ASSERT_TRUE(SceneChanger::Current());
        EXPECT_TRUE(Picture(*SceneChanger::Current()).texture);
        SceneChanger::OFF();
        game->RunSeconds(0.5f);
    }
}

// A play object and a main canvas, but content without the capture template.
class SceneChangerWithoutTemplateTest : public EngineTest {};

// The scene supplies all that MainUI::Fore() needs, which leaves the lack of a template as the
// reason that ON starts nothing.
TEST_F(SceneChangerWithoutTemplateTest, NoChangeStartsAndTheCompletionNeverRuns) {
    Completions().clear();
    SceneManager::SetSceneSource([](const std::string&, nlohmann::json& scene) {
        scene = nlohmann::json::parse(R"({ "objects": [
            { "name": "Canvas", "id": "canvas", "layer": "UI", "rectTransform": {},
              "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" }, { "type": "CanvasBehaviour" } ] },
            { "name": "Play", "components": [ { "type": "PlayBehaviour", "uiCanvas": { "ref": "canvas" } } ] } ] })");
        return true;
    });
    SceneManager::LoadScene("Play");
    game->RunFrames(1);
    ASSERT_TRUE(MainUI::Fore());

    SceneChanger::ON(Callback(&NoteCompletion));
    EXPECT_FALSE(SceneChanger::Current());
    // More frames than a capture needs, so a change that had started unseen would have called the
    // completion by now.
    game->RunFrames(3);
    EXPECT_TRUE(Completions().empty());
    EXPECT_TRUE(GameObject::FindObjectsOfType<SceneChangerBehaviour>(true).empty());

    // Nothing is left running, so nothing blocks a later request either.
    SceneChanger::ON(Callback(&NoteCompletion));
    EXPECT_FALSE(SceneChanger::Current());
}

}  // namespace
