// A shooting position's arrival test on a small floor: the avatar arrives when its
// agent reports a stop, or when it stands within 0.15 m of the spot across the
// ground (its height not counted); the arrival runs once.

#include "framework/data/LibraryBase.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeMarkers.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/player/PlayerNavmeshBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const Vector3 kSpot(3.0f, 0.0f, 0.0f);

// A 20 x 20 floor with its top at y = 0, the avatar with its agent at the origin and
// a position whose stand marker is at kSpot.
class TakeBehaviourTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().localPosition = Vector3(0.0f, -0.5f, 0.0f);
        floor.transform().localScale = Vector3(20.0f, 1.0f, 20.0f);
        floor.AddComponent<NavMeshSurface>();

        GameObject& body = GameObject::Create("Avatar");
        avatar = &body.AddComponent<PlayerCharacterBehaviour>();
        GameObject& agentObject = GameObject::Create("Agent");
        agentObject.transform().SetParent(&body.transform(), false);
        agentObject.AddComponent<NavMeshAgent>();
        agentObject.AddComponent<PlayerNavmeshBehaviour>();

        // The marker first: the position looks for it at its creation.
        GameObject& takeObject = GameObject::Create("Take");
        GameObject& stand = GameObject::Create("Stand");
        stand.transform().SetParent(&takeObject.transform(), false);
        stand.transform().localPosition = kSpot;
        stand.AddComponent<TakePositionBehaviour>();
        take = &takeObject.AddComponent<TakeBehaviour>();
        game->RunFrames(1);
        ASSERT_NE(avatar->Agent(), nullptr);
    }
    // The position's run has started: it is active and tests the arrival every frame.
    void Running() {
        take->fActiveSince = -1.0f;
        LibraryBase::Active(&take->gameObject());
    }
    [[nodiscard]] bool Arrived() const { return !take->gameObject().activeSelf() && take->fActiveSince >= 0.0f; }
    PlayerCharacterBehaviour* avatar = nullptr;
    TakeBehaviour* take = nullptr;
};

TEST_F(TakeBehaviourTest, AtCreationThePositionAndItsStandMarkerAreHidden) {
    EXPECT_FALSE(take->gameObject().activeSelf());
    ASSERT_TRUE(take->m_take_position);
    EXPECT_FALSE(take->m_take_position->gameObject().activeSelf());
    EXPECT_EQ(take->GetPosition(), kSpot) << "the stand marker's place, not the position's";
    EXPECT_TRUE(take->IsComplete()) << "no targets";
}

struct DistanceRow {
    Vector3 offset;   // the avatar's place from the spot
    bool arrives;
};

void PrintTo(const DistanceRow& row, std::ostream* out) {
    *out << "(" << row.offset.x << ", " << row.offset.y << ", " << row.offset.z << ")";
}

class TakeArrivalTest : public TakeBehaviourTest, public testing::WithParamInterface<DistanceRow> {};

TEST_P(TakeArrivalTest, TheAvatarArrivesWithinTheDistanceAcrossTheGround) {
    Running();
    avatar->transform().SetPosition(kSpot + GetParam().offset);
    game->RunFrames(1);
    EXPECT_EQ(Arrived(), GetParam().arrives);
}

INSTANTIATE_TEST_SUITE_P(Distances, TakeArrivalTest,
                         testing::Values(DistanceRow{{0.1f, -5.0f, 0.0f}, true},   // far below: height is not counted
                                         DistanceRow{{0.0f, 0.0f, 0.14f}, true},
                                         DistanceRow{{0.1f, 0.0f, 0.1f}, true},    // 0.141 m across
                                         DistanceRow{{0.0f, 0.0f, 0.16f}, false},
                                         DistanceRow{{0.12f, 3.0f, 0.12f}, false},  // 0.17 m across
                                         DistanceRow{{-3.0f, 0.0f, 0.0f}, false}));

TEST_F(TakeBehaviourTest, AStoppedAgentIsAnArrivalFarFromTheSpot) {
    Running();
    avatar->Agent()->ON(kSpot);
    NavMeshAgent* agent = avatar->Agent()->Agent();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->isOnNavMesh());
    game->RunFrames(1);
    EXPECT_FALSE(Arrived()) << "running, 3 m away";
    agent->isStopped = true;
    game->RunFrames(1);
    EXPECT_TRUE(Arrived());
    EXPECT_FALSE(avatar->Agent()->gameObject().activeSelf()) << "the agent is put away at the arrival";
}

TEST_F(TakeBehaviourTest, TheArrivalRunsOnceAndNotOnAPositionThatIsNotRunning) {
    take->End();
    EXPECT_EQ(take->fActiveSince, 0.0f) << "an inactive position does not arrive";
    Running();
    avatar->transform().SetPosition(kSpot);
    game->RunFrames(1);
    ASSERT_TRUE(Arrived());
    const float first = take->fActiveSince;
    game->RunSeconds(0.5f);
    take->End();
    EXPECT_EQ(take->fActiveSince, first);
}

}  // namespace
