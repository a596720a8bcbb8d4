/*
 * Walks agents through the "Room" scene frame by frame and checks where they stand, what they
 * report and when they refuse an order. The fixture loads the scene and runs one frame; a test
 * then looks its agent up by object name, gives it a destination and lets the game's frames move
 * it. Agents belong to the loaded scene, so after a restart or a single-mode load they are looked
 * up again. The last test swaps scenes to change the mesh under a living agent.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Horizontal distance: the mesh lies a little above the floor it was baked from.
float Across(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }
// Horizontal distance from the wall of the room (x -0.5..0.5, z -4..4).
float FromWall(Vector3 at) {
    // Clamping at zero drops an axis on which the point lies within the wall's span, leaving the
    // distance to the nearest face or corner. At (0.8, 4.4) the excesses are 0.3 and 0.4, so the
    // result is 0.5; inside the wall it is 0.
    return glm::length(Vector2(std::max(std::abs(at.x) - 0.5f, 0.0f), std::max(std::abs(at.z) - 4.0f, 0.0f)));
}

// Room: a 20 x 20 floor with its top at y = 0, a wall (x -0.5..0.5, z -4..4) in
// the middle, a separate island around x = 45, the agent "Walker" at (-5, 0, 0)
// and the agent "Stray" at (30, 0, 30), far from any floor.
class NavMeshAgentTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("navigation"); }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Room");
        game->RunFrames(1);
    }
    static NavMeshAgent& AgentOn(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->GetComponent<NavMeshAgent>();
    }
    // Walks the agent to the target and answers the position after every frame.
    std::vector<Vector3> WalkTo(NavMeshAgent& agent, Vector3 target, int maxFrames = 900) {
        std::vector<Vector3> positions;
        EXPECT_TRUE(agent.SetDestination(target));
        // The condition also does the recording. It stores the position before testing for
        // arrival, so the last entry is the place of arrival. Running out of frames is not
        // reported here; a caller that needs arrival has to check it.
        game->RunUntil(
            [&] {
                positions.push_back(agent.transform().position());
                return agent.remainingDistance() <= agent.stoppingDistance;
            },
            maxFrames);
        return positions;
    }
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndComesToRestAtTheDestination) {
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.isOnNavMesh());
    const Vector3 target(5, 0, 0);
    const std::vector<Vector3> walk = WalkTo(walker, target);
    ASSERT_LE(walker.remainingDistance(), walker.stoppingDistance);
    EXPECT_FALSE(walker.pathPending());
    // Compared across only, since the destination may sit at the mesh's height instead of the
    // target's.
    EXPECT_NEAR(Across(walker.destination(), target), 0.0f, 0.01f);

    float widest = 0.0f;
    // Starting from the agent's place in the scene puts the first recorded step under the speed
    // limit too.
    Vector3 last = Vector3(-5, 0, 0);
    for (const Vector3& at : walk) {
        // The wall and most of the agent's radius around it stay clear.
        EXPECT_GT(FromWall(at), 0.35f) << at.x << ", " << at.z;
        // The current deltaTime stands in for that of every recorded frame, which needs a constant
        // frame step. The 1e-4 allows for rounding.
        EXPECT_LE(glm::length(at - last), walker.speed * Time::deltaTime + 1e-4f) << "never faster than speed";
        // Start and target both have z = 0, so the ways round the two ends are equally long; the
        // absolute value accepts either.
        widest = std::max(widest, std::abs(at.z));
        last = at;
    }
    EXPECT_GT(widest, 4.0f) << "went round the end of the wall";
    const Vector3 rest = walker.transform().position();
    // The agent halts short of the target by its stopping distance, so ending exactly on the
    // target would fail here as well.
    EXPECT_NEAR(Across(rest, target), walker.stoppingDistance, 0.01f);
    EXPECT_GT(walk.size(), 180u) << "about 13.5 m at 3.5 m/s with a start and a stop";

    // Facing the last leg of the walk, and standing still from now on.
    const Vector3 leg = glm::normalize(rest - walk[walk.size() - 10]);
    // The leg spans the last nine steps of the walk. A dot product of 0.98 allows about 11 degrees
    // between it and the facing.
    EXPECT_GT(glm::dot(walker.transform().forward(), leg), 0.98f);
    game->RunFrames(30);
    EXPECT_NEAR(glm::length(walker.transform().position() - rest), 0.0f, 1e-5f);
}

TEST_F(NavMeshAgentTest, TheSameWalkGivesTheSameFrames) {
    // With the target at z = 3, the way round the wall's +z end is the shorter one, so the two
    // routes are not tied.
    const std::vector<Vector3> first = WalkTo(AgentOn("Walker"), {5, 0, 3});
    game->Restart();
    SceneManager::LoadScene("Room");
    game->RunFrames(1);
    const std::vector<Vector3> second = WalkTo(AgentOn("Walker"), {5, 0, 3});
    // Equal lengths come first because the loop indexes both walks by the same i. The positions
    // are then compared exactly, without a tolerance.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshSaysSoAndGoesNowhere) {
    NavMeshAgent& stray = AgentOn("Stray");
    EXPECT_FALSE(stray.isOnNavMesh());
    EXPECT_FALSE(stray.SetDestination({5, 0, 0}));
    // Having no destination shows as values that are not finite, so callers must test for that
    // before calculating with them.
    EXPECT_FALSE(std::isfinite(stray.destination().x));
    EXPECT_FALSE(std::isfinite(stray.remainingDistance()));
    game->RunFrames(10);
    EXPECT_EQ(stray.transform().position(), Vector3(30, 0, 30));

    EXPECT_FALSE(stray.Warp({60, 0, 60})) << "no mesh there either";
    EXPECT_EQ(stray.transform().position(), Vector3(30, 0, 30));
    // Unlike the refused warp, which left the transform alone, this one moves the agent and puts
    // it on the mesh. The destination below is accepted without running a frame.
    ASSERT_TRUE(stray.Warp({-6, 0.4f, 6}));
    EXPECT_TRUE(stray.isOnNavMesh());
    EXPECT_NEAR(stray.transform().position().y, 0.0f, 0.06f) << "put onto the floor";
    EXPECT_TRUE(stray.SetDestination({-6, 0, -6}));
}

TEST_F(NavMeshAgentTest, ADestinationItCannotReachIsRefusedAndTheOldOneKept) {
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.SetDestination({-5, 0, 6}));
    const Vector3 kept = walker.destination();
    const struct {
        const char* name;
        Vector3 target;
    } refused[] = {{"OnAnotherIsland", {45, 0, 0}}, {"FarFromAnyFloor", {0, 0, 40}}, {"AboveTheWall", {0, 5, 0}}};
    // The rows share one agent, so each also shows that the refusals before it left the
    // destination intact. The first target has mesh under it but no connection to the agent's
    // floor; the second lies 30 m past the floor's edge at z = 10.
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(walker.SetDestination(row.target));
        EXPECT_EQ(walker.destination(), kept);
    }
}

TEST_F(NavMeshAgentTest, StoppingHoldsThePathAndDisablingDropsIt) {
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.SetDestination({-5, 0, 8}));
    game->RunFrames(20);
    walker.isStopped = true;
    game->RunFrames(1);   // the frame it stops in
    const Vector3 held = walker.transform().position();
    const float left = walker.remainingDistance();
    game->RunFrames(20);
    EXPECT_EQ(walker.transform().position(), held);
    EXPECT_FLOAT_EQ(walker.remainingDistance(), left);
    // Clearing the flag is enough to resume: no new destination is set, so the agent must still
    // hold its path.
    walker.isStopped = false;
    EXPECT_TRUE(game->RunUntil([&] { return walker.remainingDistance() <= walker.stoppingDistance; }));

    // No frame runs between these calls and their checks, so leaving and rejoining the mesh must
    // take effect at once.
    walker.SetEnabled(false);
    EXPECT_FALSE(walker.isOnNavMesh());
    EXPECT_FALSE(walker.SetDestination({-5, 0, 0}));
    walker.SetEnabled(true);
    EXPECT_TRUE(walker.isOnNavMesh());
    // An enabled agent on the mesh without a path reports its own position, whereas one off the
    // mesh reports a destination that is not finite.
    EXPECT_EQ(walker.destination(), walker.transform().position()) << "the path went with the disabling";
}

TEST_F(NavMeshAgentTest, AnAgentMovedByHandWalksOnFromWhereItWasPut) {
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.SetDestination({-5, 0, 8}));
    game->RunFrames(5);
    // This goes through the transform, not Warp, and puts the agent on the other side of the wall
    // from its planned path. It must still arrive without a new SetDestination.
    walker.transform().SetPosition({6, 0, -6});
    ASSERT_TRUE(game->RunUntil([&] { return walker.remainingDistance() <= walker.stoppingDistance; }));
    EXPECT_NEAR(Across(walker.transform().position(), Vector3(-5, 0, 8)), walker.stoppingDistance, 0.01f);
}

// Walker: an agent alone at (2, 0, 1); Floor: a 10 x 10 floor around the origin.
TEST_F(NavMeshAgentTest, LoadingAndUnloadingAWalkableSceneRebakesTheMesh) {
    SceneManager::LoadScene("Walker");
    game->RunFrames(1);
    NavMeshAgent& walker = AgentOn("Walker");
    EXPECT_FALSE(walker.isOnNavMesh()) << "the room went with the single-mode load";

    // The additive load keeps the walker, so the same reference stays usable and the agent must
    // join the new mesh by itself.
    SceneManager::LoadScene("Floor", LoadSceneMode::Additive);
    game->RunFrames(1);
    ASSERT_TRUE(walker.isOnNavMesh());
    ASSERT_TRUE(walker.SetDestination({-3, 0, -3}));
    // The target is about 6.4 m away, so the agent is still under way when its floor is unloaded.
    game->RunFrames(10);

    SceneManager::UnloadSceneAsync("Floor");
    game->RunFrames(2);
    // Taken once the floor is gone, so any later movement would be walking without a mesh.
    const Vector3 midway = walker.transform().position();
    EXPECT_FALSE(walker.isOnNavMesh());
    EXPECT_FALSE(std::isfinite(walker.destination().z));
    game->RunFrames(10);
    EXPECT_EQ(walker.transform().position(), midway) << "no ground, no walking";
}

}  // namespace
