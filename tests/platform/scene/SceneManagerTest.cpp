/*
 * Checks how scene loads and unloads spread over frames: what holds right after the request, what
 * the next frame changes, and what the returned operation reports. Each test starts with Boot
 * loaded and active, then looks at the scene list, object look-ups, the static journal and the
 * engine's traces. A requested scene is listed at once but has no objects until a frame has run,
 * so the tests check both before and after RunFrames.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

namespace {

class SceneManagerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("lifecycle"); }
    void SetUp() override {
        // The journal and hook are static and outlive each engine, so they are emptied before the
        // first scene can write to them.
        Recorder::Clear();
        EngineTest::SetUp();
        // Build index 0 is Boot, as its trace line shows.
        SceneManager::LoadScene(0);
        game->RunFrames(1);
    }
    void TearDown() override {
        // The engine goes first: callbacks run while it shuts down could still write to the
        // journal, and the clearing after it removes those too.
        EngineTest::TearDown();
        Recorder::Clear();
    }
};

// Names come in the order the scene lists its roots, so callers can compare the order as well.
std::vector<std::string> RootNames(Scene scene) {
    std::vector<std::string> names;
    for (GameObject* root : scene.GetRootGameObjects()) names.push_back(root->name);
    return names;
}

TEST_F(SceneManagerTest, AnAdditiveLoadIsListedAtOnceAndCompletesOnALaterFrame) {
    AsyncOperation operation = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(operation.IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // The handle is taken while the scene is still loading and stays usable after it; name and
    // build index are known from the start.
    Scene extra = SceneManager::GetSceneAt(1);
    EXPECT_EQ(extra.name(), "Extra");
    EXPECT_EQ(extra.buildIndex(), 1);
    EXPECT_FALSE(extra.isLoaded());
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(GameObject::Find("Holder"), nullptr);
    bool reported = false;
    operation.OnCompleted([&] { reported = true; });

    game->RunFrames(1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(extra.isLoaded());
    EXPECT_THAT(RootNames(extra), testing::ElementsAre("Holder", "Thing2"));
    EXPECT_FALSE(reported) << "reported in the next frame";
    game->RunFrames(1);
    EXPECT_TRUE(reported);
    // The first scene stays active; new root objects go there.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_EQ(GameObject::Create("New").scene().name(), "Boot");
    // The active scene decides where new parentless objects go, so Newer lands in Extra where New
    // went to Boot.
    ASSERT_TRUE(SceneManager::SetActiveScene(extra));
    EXPECT_EQ(GameObject::Create("Newer").scene(), extra);
    EXPECT_EQ(game->traces.back(), "trace: scene-loaded 1 Extra");
}

TEST_F(SceneManagerTest, AskingAgainForALoadingSceneLoadsASecondCopy) {
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    // A request for a scene that is still loading is not merged with the first, so the list holds
    // Boot and two separate Extras.
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    EXPECT_NE(SceneManager::GetSceneAt(1), SceneManager::GetSceneAt(2));
    game->RunFrames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<Linker>().size(), 4u);
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAtTheEndOfTheFrame) {
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    game->RunFrames(1);
    Ref<GameObject> holder = GameObject::Find("Holder");
    Recorder::journal.clear();
    // Boot is the active scene here, so its going also hands the active role to Extra. Until the
    // frame ends its objects can still be found.
    AsyncOperation unload = SceneManager::UnloadSceneAsync("Boot");
    EXPECT_TRUE(GameObject::Find("A"));
    game->RunFrames(1);
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_TRUE(holder);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Extra");
    EXPECT_THAT(Recorder::journal, testing::Contains("A:OnDestroyed"));
    EXPECT_EQ(game->traces.back(), "trace: scene-unloaded 0 Boot");
}

TEST_F(SceneManagerTest, ASingleLoadReplacesTheOpenScenes) {
    SceneManager::LoadScene("Extra");
    // Boot stays open until the frame that replaces it, so for now the old scene and the listed
    // newcomer both count.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    game->RunFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Extra");
    // Both steps happen in one frame, and the old scene is unloaded before the new one is reported
    // loaded.
    EXPECT_THAT(game->traces, testing::ElementsAre("trace: scene-loaded 0 Boot", "trace: scene-unloaded 0 Boot",
                                                   "trace: scene-loaded 1 Extra"));
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithALogLine) {
    AsyncOperation missing = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    EXPECT_FALSE(missing.IsValid());
    // An index out of range is refused just as an unknown name is, which makes the two log lines
    // counted below.
    EXPECT_FALSE(SceneManager::LoadSceneAsync(99).IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(game->log.Count("cannot be loaded: no such scene"), 2);
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Nowhere").IsValid());
}

TEST_F(SceneManagerTest, AGeneratedSceneLoadsWhenNoFileHasItsName) {
    std::vector<std::string> asked;
    SceneManager::SetSceneSource([&asked](const std::string& name, nlohmann::json& scene) {
        asked.push_back(name);
        // Returning false declines the name, and the load is then refused as for any unknown
        // scene.
        if (name != "Made") return false;
        scene = nlohmann::json::parse(R"({"objects": [{"name": "Generated"}]})");
        return true;
    });
    SceneManager::LoadSceneAsync("Made", LoadSceneMode::Additive);
    game->RunFrames(1);
    EXPECT_NE(GameObject::Find("Generated"), nullptr);
    // The look-up ignores case, and a generated scene has no place in the build list, hence -1.
    EXPECT_EQ(SceneManager::GetSceneByName("made").buildIndex(), -1);
    EXPECT_EQ(asked, std::vector<std::string>{"Made"}) << "generated once, when the load was asked for";

    // Each load makes its own copy; a name the source does not know loads nothing.
    SceneManager::LoadSceneAsync("Made", LoadSceneMode::Additive);
    // The source is asked inside the call, which is how the refusal is known before a frame has
    // run.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Unmade", LoadSceneMode::Additive).IsValid());
    game->RunFrames(1);
    EXPECT_EQ(asked, (std::vector<std::string>{"Made", "Made", "Unmade"}));
    // Boot and two copies of Made; the refused Unmade leaves no entry behind.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    EXPECT_EQ(game->log.Count("[Unmade] (build index -1) cannot be loaded"), 1);
}

}  // namespace
