/*
 * Loads a small navigation scene and sends its wrapped agents about, checking what each wrapper
 * does with its object. A wrapper hides its object on creation; ON detaches it from its parent,
 * shows it and passes the point to the agent, but leaves it hidden if there is no agent or the
 * agent is off the mesh. Arrival triggers nothing by itself: the tests call Arrive, which runs the
 * stored callback once. The callbacks are plain functions, so they report through a shared list
 * that the fixture clears before each test.
 */
#include "framework/components/NavmeshBehaviour.h"

#include "platform/core/Callback.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shows what the first frame recorded.
class OriginProbe : public NavmeshBehaviour {
public:
    [[nodiscard]] const tagTransform& Origin() const { return origin_transform; }
};

// Horizontal distance: the mesh lies a little above the floor it was baked from.
float Across(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

std::vector<std::string> calls;
void Arrived(Var wParam, Var) { calls.push_back("arrived " + wParam.ToString()); }
// The wrapper that ArrivedAndRearm stores into; it has to be set before that callback runs, since
// the callback dereferences it.
NavmeshBehaviour* rearmed = nullptr;
// Stores a new callback from inside the running one. It survives only if Arrive empties its slot
// before the call; emptying it afterwards would wipe the new one.
void ArrivedAndRearm(Var, Var) {
    calls.push_back("first");
    rearmed->SetCallback(Callback(&Arrived), Var::Box(std::string("second")));
}

// Wrapper: a 20 x 20 floor; "Runner" (agent and wrapper) under "Human" at world
// (-3, 0, -3); "Stray" (agent and wrapper) far off the floor; "NoAgent", a wrapper
// without an agent under "Bare".
class NavmeshBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("navigation"); }
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        SceneManager::LoadScene("Wrapper");
        game->RunFrames(1);
        runner = Wrapper("Human/Runner");
        stray = Wrapper("Stray");
        bare = Wrapper("Bare/NoAgent");
    }
    // Splits the path at its first slash: Human/Runner takes the root Human and looks up Runner
    // below it, while Stray, without a slash, is the root itself. Gives null when the root, the
    // child or the wrapper on it is missing, which the first test asserts against.
    static NavmeshBehaviour* Wrapper(const std::string& path) {
        // By the scene's roots: hidden objects are not found by name.
        const auto slash = path.find('/');
        GameObject* root = nullptr;
        for (GameObject* candidate : SceneManager::GetActiveScene().GetRootGameObjects())
            if (candidate->name == path.substr(0, slash)) root = candidate;
        if (!root) return nullptr;
        Transform* at = slash == std::string::npos ? &root->transform() : root->transform().Find(path.substr(slash + 1));
        return at ? at->GetComponent<NavmeshBehaviour>() : nullptr;
    }
    NavmeshBehaviour* runner = nullptr;
    NavmeshBehaviour* stray = nullptr;
    NavmeshBehaviour* bare = nullptr;
};

TEST_F(NavmeshBehaviourTest, EachStaysHiddenUntilSentAndTheFirstIsPublished) {
    ASSERT_TRUE(runner && stray && bare);
    for (NavmeshBehaviour* wrapper : {runner, stray, bare}) {
        SCOPED_TRACE(wrapper->name());
        EXPECT_FALSE(wrapper->gameObject().activeSelf());
    }
    EXPECT_EQ(NavmeshBehaviour::Get(), runner);
    EXPECT_EQ(runner->Agent(), runner->GetComponent<NavMeshAgent>());
    EXPECT_EQ(bare->Agent(), nullptr);
    EXPECT_FLOAT_EQ(runner->Height(), 1.8f);
    EXPECT_FLOAT_EQ(bare->Height(), 0.0f);

    // Destroyed immediately rather than at the end of the frame, so the published wrapper can be
    // checked on the next line.
    Object::DestroyImmediate(&runner->gameObject());
    EXPECT_EQ(NavmeshBehaviour::Get(), nullptr) << "not handed to the next one";
}

TEST_F(NavmeshBehaviourTest, OnDetachesShowsAndWalksTheAgentToThePoint) {
    const Vector3 point(4, 0, 5);
    runner->ON(point);
    EXPECT_TRUE(runner->gameObject().activeSelf());
    EXPECT_EQ(runner->transform().parent(), nullptr);
    EXPECT_NEAR(Across(runner->GetPosition(), Vector3(-3, 0, -3)), 0.0f, 1e-4f) << "kept its world place";
    NavMeshAgent& agent = *runner->Agent();
    EXPECT_NEAR(Across(agent.destination(), point), 0.0f, 0.01f);
    ASSERT_TRUE(game->RunUntil([&] { return agent.remainingDistance() <= agent.stoppingDistance; }));
    // The agent halts at its stopping distance, so that, not 0, is how far from the point it
    // stands.
    EXPECT_NEAR(Across(runner->GetPosition(), point), agent.stoppingDistance, 0.01f);
    EXPECT_TRUE(runner->gameObject().activeSelf()) << "arrival decides nothing by itself";
}

TEST_F(NavmeshBehaviourTest, OnWithTheAgentOffTheMeshLogsOnceAndHidesAgain) {
    // Emptied so that the line counts below belong to ON alone; the second wrapper adds none,
    // which keeps the total at 1.
    game->log.Clear();
    stray->ON({0, 0, 0});
    EXPECT_FALSE(stray->gameObject().activeSelf());
    EXPECT_EQ(game->log.Count("NavmeshBehaviour: [Stray]"), 1);
    EXPECT_EQ(game->log.Lines().size(), 1u);

    bare->ON({0, 0, 0});
    EXPECT_EQ(bare->transform().parent(), nullptr) << "detached even without an agent";
    EXPECT_FALSE(bare->gameObject().activeSelf()) << "but nothing more";
    EXPECT_EQ(game->log.Lines().size(), 1u);
}

TEST_F(NavmeshBehaviourTest, TheFirstFrameRecordsWhereTheObjectStands) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({1, 0, 1});
    GameObject& object = GameObject::Create("Probe");
    object.transform().SetParent(&parent.transform(), false);
    // World position (2, 0, 3): the parent's (1, 0, 1) plus this, as neither is turned or scaled.
    object.transform().localPosition = Vector3(1, 0, 2);
    object.AddComponent<NavMeshAgent>();
    OriginProbe& probe = object.AddComponent<OriginProbe>();
    EXPECT_FALSE(object.activeSelf());
    // Shown by hand, without ON: the first frame still detaches the object.
    object.SetActive(true);
    game->RunFrames(1);
    EXPECT_EQ(object.transform().parent(), nullptr);
    // Measured with the height included, unlike Across: had the agent already been lifted onto the
    // mesh, y would differ from 0.
    EXPECT_NEAR(glm::length(probe.Origin().position - Vector3(2, 0, 3)), 0.0f, 1e-4f) << "before the agent stood on the mesh";
}

TEST_F(NavmeshBehaviourTest, ArriveRunsTheCallbackOnceAndKeepsOneStoredDuringIt) {
    runner->Arrive();
    EXPECT_TRUE(calls.empty()) << "nothing stored";
    runner->SetCallback(nullptr);
    runner->SetCallback(Callback(&Arrived), Var::Box(std::string("one")));
    runner->SetCallback(nullptr);   // ignored: the callback stays
    runner->Arrive();
    runner->Arrive();
    EXPECT_EQ(calls, std::vector<std::string>{"arrived one"});

    rearmed = runner;
    // The first Arrive logs "first" and stores Arrived, the second logs "arrived second", the
    // third finds nothing stored.
    runner->SetCallback(Callback(&ArrivedAndRearm));
    runner->Arrive();
    runner->Arrive();
    runner->Arrive();
    EXPECT_EQ(calls, (std::vector<std::string>{"arrived one", "first", "arrived second"}));
}

TEST_F(NavmeshBehaviourTest, MessageFormsTakeOnlyTheirValueKinds) {
    runner->ON({4, 0, 5});
    NavMeshAgent& agent = *runner->Agent();
    const Vector3 first = agent.destination();

    runner->funcSetDestination(Var::Box(3.0f), {});
    EXPECT_EQ(agent.destination(), first);
    runner->funcSetDestination(Var::Box(Vector3(-6, 0, 6)), {});
    EXPECT_NEAR(Across(agent.destination(), Vector3(-6, 0, 6)), 0.0f, 0.01f);

    runner->funcSetSpeed(Var::Box(7), {});
    EXPECT_FLOAT_EQ(agent.speed, 4.0f) << "an int is not a float";
    runner->funcSetSpeed(Var::Box(1.5f), {});
    EXPECT_FLOAT_EQ(agent.speed, 1.5f);

    // Only a boxed false disables; an empty value or an int counts as true. The false rows in
    // between make the switch back to true visible.
    const struct {
        const char* name;
        Var value;
        bool enabled;
    } enables[] = {{"False", Var::Box(false), false}, {"Nothing", {}, true}, {"FalseAgain", Var::Box(false), false},
                   {"NotABool", Var::Box(0), true}, {"True", Var::Box(true), true}};
    for (const auto& row : enables) {
        SCOPED_TRACE(row.name);
        runner->funcEnable(row.value, {});
        EXPECT_EQ(runner->enabled(), row.enabled);
    }

    stray->gameObject().SetActive(true);
    stray->funcSetDestination(Var::Box(Vector3(0, 0, 0)), {});
    EXPECT_FALSE(stray->gameObject().activeSelf()) << "off the mesh: hidden";
}

TEST_F(NavmeshBehaviourTest, IsStopMeansStoppedOnTheMeshNotArrived) {
    runner->ON({-3, 0, -2});
    NavMeshAgent& agent = *runner->Agent();
    ASSERT_TRUE(game->RunUntil([&] { return agent.remainingDistance() <= agent.stoppingDistance; }));
    EXPECT_FALSE(runner->IsStop()) << "arrived, not stopped";
    // IsStop needs both the agent's stopped flag and its place on the mesh: the flag is set here,
    // and OFF then takes the agent off the mesh.
    agent.isStopped = true;
    EXPECT_TRUE(runner->IsStop());
    runner->OFF();
    EXPECT_FALSE(runner->gameObject().activeSelf());
    EXPECT_FALSE(runner->IsStop()) << "a hidden agent is off the mesh";
}

}  // namespace
