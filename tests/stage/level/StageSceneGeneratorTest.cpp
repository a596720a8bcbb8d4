/*
 * Checks the scenes made from a scene name and a recipe, mostly by reading the generated JSON and
 * in two tests by loading the scene into a running engine. A name goes to
 * StageSceneGenerator::Generate, which fills a JSON scene whose root objects are then picked out
 * by name. Names of stage rows also need the level table, so Stage::Initialize has to run after
 * the engine is up and again after a restart. The cases on limits and far-off positions write a
 * recipe of their own first and then start an engine on that folder.
 */
#include "stage/level/StageSceneGenerator.h"
#include "stage/targets/HumanBehaviour.h"

#include "framework/app/StageBase.h"
#include "platform/content/Resources.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TempContent.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/Stage.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A refusal is recorded with the scene's name but does not stop the test, so the caller still gets
// the scene back, which is then a JSON null.
nlohmann::json Generated(const std::string& name) {
    nlohmann::json scene;
    EXPECT_TRUE(StageSceneGenerator::Generate(name, scene)) << name;
    return scene;
}

// The root object of a generated scene with that name; null when absent.
const nlohmann::json* Root(const nlohmann::json& scene, const std::string& name) {
    // The result points into the scene passed in, so that scene has to be kept in a variable for
    // as long as the pointer is used. An object without a name of its own counts as "", and the
    // first match wins.
    for (const nlohmann::json& object : scene["objects"])
        if (object.value("name", "") == name) return &object;
    return nullptr;
}

// Reads the position as the file holds it, relative to the object's parent, without any engine or
// transform involved.
Vector3 PositionOf(const nlohmann::json& object) {
    const nlohmann::json& p = object["transform"]["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// The game's own recipes, with the level table filled as the game fills it.
class StageSceneGeneratorTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        // Without this the names of stage rows are refused, as
        // AStageRowIsRefusedWhileTheLevelTableIsEmpty shows.
        Stage::Initialize();
    }
};

TEST_F(StageSceneGeneratorTest, TheSameNameGivesTheSameSceneInEveryRun) {
    const nlohmann::json first = Generated("Set1_Stage16_Night");
    EXPECT_EQ(Generated("set1_stage16_night"), first) << "scene names compare case-insensitively";

    (void)Random::Range(0, 1000);   // the engine's random state must not matter
    // The second scene comes from a restarted engine with its level table filled anew, so nothing
    // kept from the first run can make the two agree.
    game->Restart();
    Stage::Initialize();
    // Comparing the text is stricter than comparing the values: JSON numbers 16 and 16.0 are
    // equal, yet they are written differently.
    EXPECT_EQ(Generated("Set1_Stage16_Night").dump(), first.dump());

    // Another stage of the same theme and count is laid out anew.
    const nlohmann::json other = Generated("Set1_Stage17_Night");
    // The count must agree while the objects differ, so the difference below comes from the layout
    // and not from a missing or extra spawn point.
    EXPECT_EQ((*Root(other, "Spawns"))["children"].size(), (*Root(first, "Spawns"))["children"].size());
    EXPECT_NE(*Root(other, "Spawns"), *Root(first, "Spawns"));
}

TEST_F(StageSceneGeneratorTest, EachKindGetsItsControllerAndItsNumberOfSpawnPoints) {
    struct Row {
        std::string name;
        const char* controller;   // "" for a scene without a "Stage" object
        size_t spawns;
    };
    // The first argument of SceneNameOf is the set, the second the row in it. The same kind of
    // scene appears with small and large counts, so a fixed number of spawn points could not pass.
    const Row rows[] = {
        {Stage::SceneNameOf(0, 1), "StageBehaviour", 1},     // the tutorial
        {Stage::SceneNameOf(0, 3), "StageBehaviour", 5},
        {Stage::SceneNameOf(0, 14), "StageBehaviour", 4},
        {Stage::SceneNameOf(0, 47), "StageBehaviour", 5},    // past the listed rows: the standard count
        {Stage::SceneNameOf(1, 9), "StageBehaviour", 5},     // set 1 differs from set 0 here
        {Stage::SceneNameOf(2, 1), "StageBehaviour", 2},
        {Stage::SceneNameOf(2, 29), "StageBehaviour", 10},
        {Stage::SceneNameOf(3, 24), "StageBehaviour", 17},
        {"Mini_Shrink01", "Minigame.Shrink.ShrinkStageBehaviour", 0},
        {"Mini_DanceBalloon01", "Minigame.MinigameStageBehaviour", 0},
        {"Challenge03", "ChallengeBehaviour", 1},
        {"Challenge05", "ChallengeBehaviour", 0},
        {"Challenge12", "ChallengeBehaviour", 3},
        {"Tournament01", "TournamentBehaviour", 5},
        {"Tournament10", "TournamentBehaviour", 10},
        {"HardLevel01", "HardLevelBehaviour", 6},
        {"HardLevel10", "HardLevelBehaviour", 15},
        {"Camp", "", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const nlohmann::json scene = Generated(row.name);
        const nlohmann::json* stage = Root(scene, "Stage");
        // There are three cases: a named controller with no "Stage" root is a minigame, a named
        // controller with that root is a plain stage, and an empty name means there must be no
        // such root. The test on the first character tells an empty name from a filled one.
        if (*row.controller && !stage) {
            // A minigame's controller comes with its template, which the generator
            // places under the name "Stage" with the stage's zoom, limits and boundary.
            const nlohmann::json* instance = nullptr;
            // Only root objects are looked at. A camera rig is also a template instance, but it
            // hangs under "PlayerPosition" and is not found here.
            for (const nlohmann::json& object : scene["objects"])
                if (object.contains("template")) instance = &object;
            ASSERT_NE(instance, nullptr);
            // The name stands among the overrides and not on the object itself, which is why Root
            // did not find it.
            EXPECT_EQ((*instance)["overrides"]["name"], "Stage");
            // Overrides list components by type name, whereas a plain object, as in the next
            // branch, has an array of components that each carry a "type".
            const nlohmann::json& fields = (*instance)["overrides"]["components"][row.controller];
            EXPECT_EQ(fields["m_boundary"], nlohmann::json({{"ref", "boundary"}}));
            EXPECT_TRUE(fields.contains("RangeZoom"));
        } else if (*row.controller) {
            ASSERT_NE(stage, nullptr);
            // The controller is the sole component of a plain stage object, so it can be read at
            // index 0.
            ASSERT_EQ((*stage)["components"].size(), 1u);
            EXPECT_EQ((*stage)["components"][0]["type"], row.controller);
        } else {
            EXPECT_EQ(stage, nullptr);
        }
        // These parts are required of each kind of scene in the table, including minigames and the
        // camp.
        for (const char* part : {"Ground", "Props", "PlayerPosition"}) EXPECT_NE(Root(scene, part), nullptr) << part;
        // The object must be there even when the expected count is 0, as for the minigames and
        // Challenge05; the next line dereferences it.
        ASSERT_NE(Root(scene, "Spawns"), nullptr);
        EXPECT_EQ((*Root(scene, "Spawns"))["children"].size(), row.spawns);
    }
}

TEST_F(StageSceneGeneratorTest, AStageHoldsItsRecipesCameraRigAtThePlayersPosition) {
    struct Row {
        std::string name;
        const char* rig;   // "" for none
    };
    const Row rows[] = {
        {Stage::SceneNameOf(0, 6), "Prefabs/Stage/CameraRig"},
        {"HardLevel01", "Prefabs/Stage/CameraRig"},
        {"Tournament01", "Prefabs/Tournament/CameraRig"},
        {"Camp", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const nlohmann::json scene = Generated(row.name);
        const nlohmann::json* player = Root(scene, "PlayerPosition");
        ASSERT_NE(player, nullptr);
        if (!*row.rig) {
            // With no rig the key itself is absent; an empty "children" array would fail here.
            EXPECT_FALSE(player->contains("children"));
            continue;
        }
        // The rig is the only child, so index 0 below is certain to be the rig.
        ASSERT_EQ((*player)["children"].size(), 1u);
        EXPECT_EQ((*player)["children"][0]["template"], row.rig);
    }
}

TEST(StageSceneGenerator, AStageRecipeWithAnEmptyRigIsRefusedWithALine) {
    // The two recipes differ in the controller alone: with "" the place is no stage and the empty
    // rig is accepted, with "TournamentBehaviour" the same empty rig is refused.
    for (const bool stage : {false, true}) {
        SCOPED_TRACE(stage);
        const TempContent content;
        content.Write("Resources/StageRecipes/Tournament.recipe.json",
                      std::string(R"({"controller": ")") + (stage ? "TournamentBehaviour" : "") + R"(", "rig": "",
                          "targets": [3], "humans": ["Prefabs/Target"],
                          "ground": {"size": [60, 60], "center": [0, 20], "color": "#7FA35A"}, "sky": "#A4D0EE",
                          "playerPosition": [0, 12, 0],
                          "spawnArea": {"min": [-10, 0, 20], "max": [10, 0, 40], "spacing": 3}, "props": []})");
        // The engine is declared after the folder, so it is destroyed first and the folder
        // outlives it.
        const TestEngine game(content.Folder());
        nlohmann::json scene;
        EXPECT_EQ(StageSceneGenerator::Generate("Tournament01", scene), !stage) << "a place without a stage needs no rig";
        EXPECT_EQ(game.log.Count("Tournament.recipe.json] the camera rig's template path is empty; nothing loaded"), stage ? 1 : 0);
    }
}

TEST_F(StageSceneGeneratorTest, SpawnPointsLieInTheSpawnAreaAndKeepTheirSpacing) {
    // The set-3 row with the most targets, and the hard level with the most.
    for (const std::string& name : {Stage::SceneNameOf(3, 24), std::string("HardLevel10")}) {
        SCOPED_TRACE(name);
        // Loads the same recipe the generator uses for this name, so the limits checked below
        // follow the content and need no change here when the recipe is edited.
        const StageRecipe* recipe =
            Resources::Load<StageRecipe>(StageSceneGenerator::RecipePath(*StageSceneName::Parse(name)));
        ASSERT_NE(recipe, nullptr);
        const StageRecipe::SpawnArea& area = recipe->spawnArea;
        const nlohmann::json scene = Generated(name);
        std::vector<Vector3> points;
        for (const nlohmann::json& spawn : (*Root(scene, "Spawns"))["children"]) points.push_back(PositionOf(spawn));
        // With too few points the loops below would pass while checking almost nothing.
        ASSERT_GE(points.size(), 10u);
        for (size_t i = 0; i < points.size(); ++i) {
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(points[i][axis], area.min[axis] - 0.01f);
                EXPECT_LE(points[i][axis], area.max[axis] + 0.01f);
            }
            // Taking j below i visits each pair once: the 15 points of HardLevel10 make 105 pairs.
            for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), area.spacing - 0.02f);
        }
    }
}

TEST_F(StageSceneGeneratorTest, NamesItDoesNotKnowAreRefused) {
    // The names fail in different ways: an unknown word, a theme that is not the row's, a number
    // outside its range, a number of one digit or none, or a set prefix that does not fit.
    // "Set0_Stage02_Desert" is refused because set 0 is named without a prefix, as in
    // "Stage02_Desert".
    for (const char* name : {"", "Arena", "Stage", "Stage02_City" /* row 2 is a desert */,
                             "Stage05_Desert" /* a minigame row */, "Stage2_Desert", "Stage00_Tutorial",
                             "Set0_Stage02_Desert", "Set4_Stage02_Desert", "Set2_Stage31_Snow" /* set 2 has 30 */,
                             "Mini_Spin01", "Mini_Shrink", "Mini_Shrink1", "Challenge41", "Challenge00", "Challenge1",
                             "Tournament11", "HardLevel11", "Camp02"}) {
        SCOPED_TRACE(name);
        // A marker value shows that a refused call leaves the caller's scene as it was.
        nlohmann::json scene = "untouched";
        EXPECT_FALSE(StageSceneGenerator::Generate(name, scene));
        EXPECT_EQ(scene, "untouched");
    }
    // An unknown name is an ordinary answer for the generator, so it logs no warning. This has to
    // be checked before the load below, where the scene manager does log a line.
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);

    EXPECT_FALSE(SceneManager::LoadSceneAsync("Stage02_City", LoadSceneMode::Additive).IsValid());
    EXPECT_EQ(game->log.Count("cannot be loaded: no such scene"), 1);
}

TEST_F(StageSceneGeneratorTest, AStageRowIsRefusedWhileTheLevelTableIsEmpty) {
    // Undoes the Stage::Initialize of SetUp while the engine and its content stay in place.
    StageBase::Clear();
    nlohmann::json scene;
    EXPECT_FALSE(StageSceneGenerator::Generate("Stage02_Desert", scene));
    EXPECT_EQ(game->log.Count("the level table is not filled"), 1);
    EXPECT_TRUE(StageSceneGenerator::Generate("Tournament01", scene)) << "counted by its recipe, not the table";
}

// A small content folder: one hand-made scene, a good recipe, a broken one and one
// missing a key.
class StageSceneGeneratorContentTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("generator"); }
    void SetUp() override {
        EngineTest::SetUp();
        Stage::Initialize();
    }
};

TEST_F(StageSceneGeneratorContentTest, ASceneFileOfTheSameNameWins) {
    // One scene is asked for by its index in the scene list and one by name, so both ways of
    // loading are covered.
    SceneManager::LoadScene(0, LoadSceneMode::Additive);   // Stage02_Desert, which has a file
    SceneManager::LoadScene("Stage03_Desert", LoadSceneMode::Additive);
    game->RunFrames(1);

    const Scene handMade = SceneManager::GetSceneByName("Stage02_Desert");
    ASSERT_TRUE(handMade.isLoaded());
    ASSERT_EQ(handMade.rootCount(), 1);
    // The recipe would have given roots such as "Ground" and "Spawns"; a single root of this name
    // shows that the file was used.
    EXPECT_EQ(handMade.GetRootGameObjects()[0]->name, "HandMade");

    const Scene generated = SceneManager::GetSceneByName("Stage03_Desert");
    ASSERT_TRUE(generated.isLoaded());
    // A scene without a file still keeps its index from the scene list.
    EXPECT_EQ(generated.buildIndex(), 1);
    const GameObject* spawns = GameObject::Find("Spawns");
    ASSERT_NE(spawns, nullptr);
    EXPECT_EQ(spawns->transform().childCount(), 5);
    EXPECT_EQ(GameObject::Find("Props")->transform().childCount(), 2);
    // Each spawn point holds a human of the recipe, numbered with it and facing the player.
    const Vector3 player = GameObject::Find("PlayerPosition")->transform().position();
    // Raised before use, so the first human is "Target01". The fixed "0" in the name holds for
    // numbers up to 9, enough for the five here.
    int number = 0;
    for (const Transform* spawn : spawns->transform().Children()) {
        ASSERT_EQ(spawn->childCount(), 1);
        const Transform* human = spawn->Children().front();
        EXPECT_EQ(human->gameObject().name, "Target0" + std::to_string(++number));
        EXPECT_NE(human->gameObject().GetComponent<HumanBehaviour>(), nullptr);
        Vector3 toPlayer = player - human->position();
        // Dropping the height compares directions on the ground only, since the player may stand
        // higher than the targets.
        toPlayer.y = 0.0f;
        // A dot product above 0.999 allows about 2.5 degrees between the two directions.
        EXPECT_GT(glm::dot(human->forward(), glm::normalize(toPlayer)), 0.999f);
    }
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(StageSceneGeneratorContentTest, TheRecipesColoursDressTheStage) {
    SceneManager::LoadScene("Stage03_Desert", LoadSceneMode::Additive);
    game->RunFrames(1);
    const auto colourOf = [](const Renderer& renderer) {
        const Material* material = renderer.sharedMaterial();
        // A renderer without a material gives a fully transparent colour, which cannot match the
        // opaque colours expected below.
        return material ? material->color : Color{0, 0, 0, 0};
    };
    const auto near = [](Color a, Color b) {
        // The tolerance is about half of one step of an 8-bit channel (1/255 is about 0.0039), so
        // a colour one step off fails.
        return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f &&
               std::abs(a.a - b.a) < 0.002f;
    };

    // The ground is drawn filling its volume below y = 0, across its whole size.
    const GameObject* ground = GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    const Renderer* surface = ground->GetComponentInChildren<Renderer>();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(near(colourOf(*surface), {0xD9 / 255.0f, 0xB7 / 255.0f, 0x7A / 255.0f, 1.0f}));
    EXPECT_NEAR(surface->bounds().max().y, 0.0f, 1e-4f);
    // Extents are half sizes, so they are doubled to compare with the ground's full 40 by 80.
    EXPECT_NEAR(surface->bounds().extents.x * 2.0f, 40.0f, 1e-3f);
    EXPECT_NEAR(surface->bounds().extents.z * 2.0f, 80.0f, 1e-3f);

    // Each prop stands on its foot, as big as its size.
    const GameObject* props = GameObject::Find("Props");
    ASSERT_NE(props, nullptr);
    for (const Transform* prop : props->transform().Children()) {
        const Renderer* body = prop->gameObject().GetComponentInChildren<Renderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(near(colourOf(*body), {0x9C / 255.0f, 0x7B / 255.0f, 0x55 / 255.0f, 1.0f}));
        // The lowest point of the drawn body is the prop's own position, so a prop is placed by
        // its foot and not by its middle.
        EXPECT_NEAR(body->bounds().min().y, prop->position().y, 1e-3f);
        // The drawn height equals the y scale, which holds only if the unscaled body is one unit
        // high.
        EXPECT_NEAR(body->bounds().extents.y * 2.0f, prop->localScale.get().y, 1e-3f);
    }

    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The background colour checked next is what fills the view only when the camera clears to a
    // solid colour.
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_TRUE(near(camera->backgroundColor, {0xF3 / 255.0f, 0xDD / 255.0f, 0xB0 / 255.0f, 1.0f}));
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(StageSceneGeneratorContentTest, AMissingOrBrokenRecipeRefusesItsScenes) {
    struct Row {
        std::string name;
        const char* logged;
    };
    // Each row fails at another point: a controller that is not a stage controller, a missing key,
    // and a recipe file that is not there.
    const Row rows[] = {
        {Stage::SceneNameOf(0, 11), "controller [Camera] is no registered stage controller"},   // City
        {Stage::SceneNameOf(0, 16), "has no [spawnArea]"},                                      // Night
        {Stage::SceneNameOf(0, 26), "the recipe [StageRecipes/Land], which is missing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing per row lets both counts below be exactly 1 for this scene alone.
        game->log.Clear();
        EXPECT_FALSE(SceneManager::LoadSceneAsync(row.name, LoadSceneMode::Additive).IsValid());
        EXPECT_EQ(game->log.Count(row.logged), 1);
        // Two lines are expected for each refusal: the cause from the recipe, then the scene
        // manager's general one.
        EXPECT_EQ(game->log.Count("cannot be loaded: no such scene"), 1);
    }
}

// The generator's content folder copied to a temporary one, whose Desert recipe each
// case writes with its own props.
class StageSceneGeneratorPropsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // what an earlier run with the same id left behind is removed before copying.
        folder = std::filesystem::temp_directory_path() / ("sniper-props-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::copy(TestContent("generator"), folder, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Makes "Stage03_Desert" from the Desert recipe with these props; false when refused.
    bool Make(const std::vector<const char*>& props, nlohmann::json& scene) {
        const std::filesystem::path recipe = folder / "Resources/StageRecipes/Desert.recipe.json";
        nlohmann::json document = nlohmann::json::parse(std::ifstream(recipe));
        // The list is replaced, not extended, so a second call in one test does not inherit the
        // props of the first.
        document["props"] = nlohmann::json::array();
        for (const char* prop : props) document["props"].push_back(nlohmann::json::parse(prop));
        // The temporary stream is closed at the end of this statement, so the whole recipe is on
        // disk before the engine below starts.
        std::ofstream(recipe) << document.dump();
        // Assigning alone would build the new engine before destroying the old one.
        game.reset();   // one engine at a time
        game = std::make_unique<TestEngine>(folder.string());
        Stage::Initialize();
        return StageSceneGenerator::Generate("Stage03_Desert", scene);
    }

    std::filesystem::path folder;
    // Null until the first Make and replaced by each later one, so its log covers only the latest
    // call.
    std::unique_ptr<TestEngine> game;
};

TEST_F(StageSceneGeneratorPropsTest, AFixedObjectStandsWhereTheRecipeSaysAndMovesNoOtherProp) {
    const char* rocks = R"({"name": "Rock", "count": 3, "minSize": [1, 1, 1], "maxSize": [2, 2, 2],
                            "color": "#9C7B55", "area": {"min": [-10, 0, 20], "max": [10, 0, 60]}})";
    nlohmann::json drawn;
    // Ridge and Post are drawn props with no freedom: count 1, and least and greatest values that
    // are equal. They can come out in one way only, the same as the fixed objects in the second
    // recipe.
    ASSERT_TRUE(Make({R"({"name": "Ridge", "count": 1, "minSize": [16, 9, 8], "maxSize": [16, 9, 8], "color": "#B08A5A",
                          "area": {"min": [2, 0, -3], "max": [2, 0, -3]}})",
                      rocks, R"({"name": "Post", "count": 1, "area": {"min": [0, 0, 50], "max": [0, 0, 50]}})"},
                     drawn));
    nlohmann::json fixed;
    ASSERT_TRUE(Make({R"({"name": "Ridge", "position": [2, 0, -3], "size": [16, 9, 8], "color": "#B08A5A"})", rocks,
                      R"({"name": "Post", "position": [0, 0, 50]})"},
                     fixed));
    // The rocks stand between Ridge and Post in the list, so equality of the whole scenes shows
    // that turning drawn props into fixed ones shifts nothing that comes after them.
    EXPECT_EQ(fixed, drawn) << "the rocks keep their places";

    const nlohmann::json& props = (*Root(fixed, "Props"))["children"];
    // One Ridge, three rocks and one Post, kept in recipe order: Ridge is index 0, the rocks are 1
    // to 3 and Post is 4.
    ASSERT_EQ(props.size(), 5u);
    EXPECT_EQ(props[0]["name"], "Ridge");
    EXPECT_EQ(PositionOf(props[0]), Vector3(2, 0, -3));
    EXPECT_EQ(props[0]["transform"]["scale"], nlohmann::json::array({16, 9, 8}));
    EXPECT_EQ(props[4]["name"], "Post");
    // Post gives no size, so it gets a scale of 1 on each axis.
    EXPECT_EQ(props[4]["transform"]["scale"], nlohmann::json::array({1, 1, 1}));
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);

    nlohmann::json refused;
    EXPECT_FALSE(Make({R"({"name": "Ridge", "position": [2, 0, -3], "count": 2})"}, refused));
    EXPECT_EQ(game->log.Count("prop [Ridge] has a position and a count; a fixed object has no count; nothing loaded"),
              1);
}

// A recipe's counts have limits, so that a scene builds in moments: a tournament entry of
// up to 100 targets and props coming to up to 1,000 are made, one more is refused with a
// line naming the recipe (the probe's cases: 100,000 targets, a prop count of 2147483647).
TEST(StageSceneGenerator, RecipeCountsBeyondTheirLimitsAreRefusedWithALine) {
    // Both arguments are pasted in as JSON text. The controller is empty, so the recipe may leave
    // out the rig.
    const auto recipe = [](const std::string& targets, const std::string& props) {
        return R"({"controller": "", "targets": )" + targets + R"(, "humans": ["Prefabs/Target"],
                  "ground": {"size": [200, 200], "center": [0, 0], "color": "#7FA35A"}, "sky": "#A4D0EE",
                  "playerPosition": [0, 12, 0],
                  "spawnArea": {"min": [-90, 0, -90], "max": [90, 0, 90], "spacing": 3},
                  "props": )" + props + "}";
    };
    // The fixed Podium counts as one prop, so the total is first + second + 1: 600 and 399 come to
    // exactly 1,000.
    const auto props = [](long long first, long long second) {
        return R"([{"name": "Rock", "count": )" + std::to_string(first) +
               R"(, "area": {"min": [-90, 0, -90], "max": [90, 0, 90]}},
                   {"name": "Post", "count": )" + std::to_string(second) +
               R"(, "area": {"min": [-90, 0, -90], "max": [90, 0, 90]}},
                   {"name": "Podium", "position": [0, 0, -2]}])";
    };
    struct Row {
        const char* name;
        std::string text;
        // Also decides which outcome is expected: above 0 the scene must be made, at 0 it must be
        // refused.
        size_t wantSpawns;   // of "Tournament01"; 0 when refused
        size_t wantProps;
        const char* wantLine;   // "" for none
    };
    // Tournament01 takes the first target entry, 100 in the first row, yet "[5, 100000]" is
    // refused for its second entry, so the limit is not confined to the entry in use. The last
    // total is 2 x 2147483647 + 1 = 4294967295, which a signed 32-bit sum could not hold.
    const Row rows[] = {
        {"AtTheLimits", recipe("[100, 3]", props(600, 399)), 100, 1000, ""},
        {"OneTargetMore", recipe("[101]", props(1, 1)), 0, 0, "a target count of 101 is more than 100"},
        {"ProbeTargets", recipe("[5, 100000]", props(1, 1)), 0, 0, "a target count of 100000 is more than 100"},
        {"OnePropMore", recipe("[1]", props(600, 400)), 0, 0, "its props come to 1001, more than 1000"},
        {"ProbeProps", recipe("[1]", props(2147483647, 2147483647)), 0, 0, "its props come to 4294967295, more than 1000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TempContent content;
        content.Write("Resources/StageRecipes/Tournament.recipe.json", row.text);
        const TestEngine game(content.Folder());
        nlohmann::json scene;
        const bool made = StageSceneGenerator::Generate("Tournament01", scene);
        EXPECT_EQ(made, row.wantSpawns > 0);
        if (made) {
            EXPECT_EQ((*Root(scene, "Spawns"))["children"].size(), row.wantSpawns);
            EXPECT_EQ((*Root(scene, "Props"))["children"].size(), row.wantProps);
            EXPECT_EQ(game.log.CountAtLeast(LogLevel::Warning), 0);
        } else {
            // The text is matched from the recipe's file name to the closing words, so the reason
            // and the numbers in it must be exact.
            EXPECT_EQ(game.log.Count(std::string("Tournament.recipe.json] ") + row.wantLine + "; nothing loaded"), 1);
        }
    }
}

// Spawn points are kept apart through cells as wide as the spacing; far from the origin
// (past a million cells) the cells are held at the outermost one, and points there still
// keep their spacing from each other, on both sides of that line.
TEST(StageSceneGenerator, SpawnPointsFarFromTheOriginKeepTheirSpacing) {
    const TempContent content;
    // The area is 2 wide and 30 long and straddles the line: with cells 1.5 wide, x = 1500000.5
    // falls in cell 1000000, while x = 1500001.5 starts cell 1000001, which is held at the
    // outermost one. The length in z gives eight points room to stand apart.
    content.Write("Resources/StageRecipes/Tournament.recipe.json",
                  R"({"controller": "", "targets": [8], "humans": ["Prefabs/Target"],
                      "ground": {"size": [20, 40], "center": [1500000, 15], "color": "#7FA35A"}, "sky": "#A4D0EE",
                      "playerPosition": [1500000, 12, 0],
                      "spawnArea": {"min": [1500000.5, 0, 0], "max": [1500002.5, 0, 30], "spacing": 1.5}, "props": []})");
    const TestEngine game(content.Folder());
    nlohmann::json scene;
    ASSERT_TRUE(StageSceneGenerator::Generate("Tournament01", scene));
    std::vector<Vector3> points;
    for (const nlohmann::json& spawn : (*Root(scene, "Spawns"))["children"]) points.push_back(PositionOf(spawn));
    // All eight must be placed; losing points to the held cells would otherwise make the spacing
    // check easier to pass.
    ASSERT_EQ(points.size(), 8u);
    int beyond = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].x >= 1500001.5f) ++beyond;   // past the millionth cell of 1.5 m
        // Floats this far out are an eighth of a metre apart.
        for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 1.5f - 0.13f) << i << " " << j;
    }
    // From one to seven points lie past the line, so pairs on both sides of it and across it were
    // really compared.
    EXPECT_GT(beyond, 0);
    EXPECT_LT(beyond, 8);
}

}  // namespace
