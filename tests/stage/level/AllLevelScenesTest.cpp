/*
 * Loads each level scene the game can ask for, one at a time, and checks that it is complete
 * enough to play. A scene's name is parsed into a kind, a set and a number, and that result
 * chooses the expected controller class, the number of spawn points and the recipe to compare the
 * layout with. The helpers look only inside the scene they are given, through its root objects
 * "Stage", "Spawns" and "PlayerPosition", so those names are part of what a scene must provide.
 * Each scene is unloaded before the next one loads, and the log of the whole run is checked at the
 * end.
 */
#include "framework/app/StageBase.h"
#include "modes/challenge/ChallengeBehaviour.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/minigames/MinigameStageBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/Stage.h"
#include "stage/level/StageSceneGenerator.h"
#include "stage/targets/HumanBehaviour.h"

#include <gtest/gtest.h>
#include <set>
#include <typeinfo>

namespace {

// Only the content is provided, without booting the game: the scenes are loaded straight through
// SceneManager, so no level flow runs around them.
class AllLevelScenesTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

// Looks at root objects only and returns the first match, or null when there is none, which
// callers have to check.
GameObject* RootNamed(const Scene& scene, const std::string& name) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->name == name) return root;
    return nullptr;
}

// The spawn points below "Spawns": its children, or on a stage told in cinematic shots
// the children of its shot groups, in order.
std::vector<const Transform*> SpawnPoints(const GameObject& spawns) {
    std::vector<const Transform*> points;
    for (const Transform* child : spawns.transform().Children()) {
        // rfind with position 0 can match only at the start of the name, so this asks whether the
        // name begins with "Shot". "Shot2" is a group to open, while "BigShot" would be a spawn
        // point itself.
        if (child->gameObject().name.rfind("Shot", 0) != 0) {
            points.push_back(child);
            continue;
        }
        // Groups are opened in place, which keeps the overall order; ExpectHumans relies on it to
        // find the boss at the first point.
        for (const Transform* point : child->Children()) points.push_back(point);
    }
    return points;
}

// The number of targets the level flow expects of the scene.
int ExpectedTargets(const std::string& sceneName, const StageSceneName& name) {
    switch (name.kind) {
        case StageSceneKind::StageRow: {
            const std::vector<std::string>* names[] = {&StageBase::StageSet0, &StageBase::StageSet1,
                                                       &StageBase::StageSet2, &StageBase::StageSet3};
            const std::map<int, int>* targets[] = {&StageBase::StageTargets0, &StageBase::StageTargets1,
                                                   &StageBase::StageTargets2, &StageBase::StageTargets3};
            // Checks that the parsed set and number lead back to the same name. Numbers start at
            // one and the list at zero, so number 1 is entry 0; the target map below is keyed by
            // the number itself.
            EXPECT_EQ((*names[name.set])[static_cast<size_t>(name.number - 1)], sceneName);
            return targets[name.set]->at(name.number);
        }
        // With no spawn points, the per-point loops of the layout and human checks have nothing to
        // visit in a minigame.
        case StageSceneKind::Minigame: return 0;
        case StageSceneKind::Challenge: return StageBase::ChallengeTargets.at(name.number);
        case StageSceneKind::Camp:
        case StageSceneKind::Tournament:
        case StageSceneKind::HardLevel: {
            const StageRecipe* recipe = Resources::Load<StageRecipe>(StageSceneGenerator::RecipePath(name));
            // The camp reads the first entry; the other two kinds turn their one-based number into
            // an index, so number 3 reads entry 2.
            const size_t index = name.kind == StageSceneKind::Camp ? 0 : static_cast<size_t>(name.number - 1);
            // A missing recipe gives -1, which no count of spawn points can equal, so the
            // comparison fails instead of crashing here.
            return recipe ? recipe->targets.at(index) : -1;
        }
    }
    return -1;
}

// The controller of a loaded level scene is of its kind.
void ExpectController(const Scene& scene, StageSceneKind kind) {
    GameObject* stage = RootNamed(scene, "Stage");
    // The camp is the one kind where a missing "Stage" is right. The loop also makes sure that no
    // stage controller sits under some other root.
    if (kind == StageSceneKind::Camp) {
        EXPECT_EQ(stage, nullptr) << "the camp has no stage controller";
        for (GameObject* root : scene.GetRootGameObjects()) EXPECT_EQ(root->GetComponentInChildren<StageBehaviour>(), nullptr);
        return;
    }
    ASSERT_NE(stage, nullptr);
    StageBehaviour* controller = stage->GetComponent<StageBehaviour>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->IsMinigame(), kind == StageSceneKind::Minigame);
    EXPECT_EQ(controller->IsChallenge(), kind == StageSceneKind::Challenge);
    switch (kind) {
        // The exact type is compared because a dynamic_cast to StageBehaviour would accept any
        // controller derived from it. The other kinds only have to be, or derive from, their
        // class.
        case StageSceneKind::StageRow: EXPECT_EQ(typeid(*controller), typeid(StageBehaviour)); break;
        case StageSceneKind::Minigame: EXPECT_NE(dynamic_cast<Minigame::MinigameStageBehaviour*>(controller), nullptr); break;
        case StageSceneKind::Challenge: EXPECT_NE(dynamic_cast<ChallengeBehaviour*>(controller), nullptr); break;
        case StageSceneKind::Tournament: EXPECT_NE(dynamic_cast<TournamentBehaviour*>(controller), nullptr); break;
        case StageSceneKind::HardLevel: EXPECT_NE(dynamic_cast<HardLevelBehaviour*>(controller), nullptr); break;
        // The camp has already returned above; the case only completes the switch.
        case StageSceneKind::Camp: break;
    }
}

// The player overlooks the targets: they stand 30 to 80 m away, and the player faces
// the middle of their area.
void ExpectSniperLayout(const Scene& scene, const StageRecipe& recipe) {
    const GameObject* player = RootNamed(scene, "PlayerPosition");
    const GameObject* spawns = RootNamed(scene, "Spawns");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(spawns, nullptr);
    const Vector3 eye = player->transform().position();
    // The middle of the area is the mean of its two corners: corners at z 40 and z 60 give z 50.
    // Both vectors have length one, so the dot product is the cosine of the angle between them,
    // and 0.999 allows about 2.5 degrees.
    const Vector3 toCentre = glm::normalize((recipe.spawnArea.min + recipe.spawnArea.max) * 0.5f - eye);
    EXPECT_GT(glm::dot(player->transform().forward(), toCentre), 0.999f);
    for (const Transform* spawn : SpawnPoints(*spawns)) {
        // A straight line in space, so a high vantage point adds to the distance.
        const float distance = glm::distance(spawn->position(), eye);
        EXPECT_GE(distance, 30.0f) << spawn->gameObject().name;
        EXPECT_LE(distance, 80.0f) << spawn->gameObject().name;
    }
}

// Every spawn point of a level holds one human, a boss first in a challenge; the
// camp's points stay empty.
void ExpectHumans(const GameObject& spawns, StageSceneKind kind) {
    const bool bossLevel = kind == StageSceneKind::Challenge;
    const std::vector<const Transform*> points = SpawnPoints(spawns);
    for (const Transform* spawn : points) {
        const std::vector<HumanBehaviour*> humans = spawn->gameObject().GetComponentsInChildren<HumanBehaviour>();
        if (kind == StageSceneKind::Camp) {
            EXPECT_TRUE(humans.empty());
            continue;
        }
        ASSERT_EQ(humans.size(), 1u) << spawn->gameObject().name;
        // front() is valid here because the loop body runs only when there is at least one point.
        const bool first = spawn == points.front();
        // An equality rather than a one-way check: it also fails for a boss at a later point or in
        // a level that is not a challenge.
        EXPECT_EQ(humans.front()->IsBoss(true), bossLevel && first) << humans.front()->gameObject().name;
    }
}

TEST_F(AllLevelScenesTest, EveryLevelSceneTheFlowCanAskForLoadsCleanly) {
    // Run before the four level sets are read below.
    Stage::Initialize();
    // Build scenes by index, then the distinct names of the four level sets.
    std::vector<std::pair<int, std::string>> scenes;
    // Indices 0 to 2 are left out. The 33 scenes expected below therefore mean 36 in the build
    // settings.
    for (int index = 3; index < SceneManager::sceneCountInBuildSettings(); ++index)
        scenes.emplace_back(index, game->engine().Build().SceneName(index));
    // The sets may share names; each name is loaded once. The index -1 marks a scene that has to
    // be loaded by name.
    std::set<std::string> seen;
    for (const auto* set : {&StageBase::StageSet0, &StageBase::StageSet1, &StageBase::StageSet2, &StageBase::StageSet3})
        for (const std::string& name : *set)
            if (seen.insert(name).second) scenes.emplace_back(-1, name);
    // Guards against a loop that passes because it had little to load. Adding or removing a level
    // means changing these counts.
    ASSERT_EQ(scenes.size(), 33u + 214u);

    for (const auto& [index, name] : scenes) {
        SCOPED_TRACE(name);
        const std::optional<StageSceneName> parsed = StageSceneName::Parse(name);
        ASSERT_TRUE(parsed);
        // Additive loading keeps the scenes that are already open, so each level can be unloaded
        // again on its own.
        const AsyncOperation load = index >= 0 ? SceneManager::LoadSceneAsync(index, LoadSceneMode::Additive)
                                               : SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        ASSERT_TRUE(load.IsValid());
        game->RunFrames(1);
        const Scene scene = SceneManager::GetSceneByName(name);
        ASSERT_TRUE(scene.isLoaded());

        ExpectController(scene, parsed->kind);
        const GameObject* spawns = RootNamed(scene, "Spawns");
        ASSERT_NE(spawns, nullptr);
        EXPECT_EQ(static_cast<int>(SpawnPoints(*spawns).size()), ExpectedTargets(name, *parsed));
        ExpectHumans(*spawns, parsed->kind);
        const StageRecipe* recipe = Resources::Load<StageRecipe>(StageSceneGenerator::RecipePath(*parsed));
        ASSERT_NE(recipe, nullptr);
        ExpectSniperLayout(scene, *recipe);

        SceneManager::UnloadSceneAsync(scene);
        game->RunFrames(1);
        // Makes sure the scene is really gone, so that its objects cannot mix with those of the
        // next level.
        ASSERT_FALSE(SceneManager::GetSceneByName(name).IsValid());
    }
    // One pass over the log of all scenes; the trace with the scene name has ended by now, so only
    // the line's text tells where a warning came from.
    for (const LogCapture::Line& line : game->log.Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

}  // namespace
