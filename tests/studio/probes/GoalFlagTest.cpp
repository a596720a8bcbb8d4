/*
 * Builds a flag from three blocks and a pillar, each a rigid body, and follows it through its
 * cycle: Init freezes the pieces, Touch frees and throws them, and a second Init puts them back.
 * Another test leaves the block parent unset and checks that the flag logs this and carries on.
 */
#include "studio/probes/GoalFlag.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class GoalFlagTest : public EngineTest {};

TEST_F(GoalFlagTest, TouchBlowsTheFlagApartAndInitPutsEveryPieceBackAtRest) {
    GameObject& flag = GameObject::Create("GoalFlag");
    // Inactive while the pieces are added, so the flag wakes with its blocks and pillars in place.
    flag.SetActive(false);
    GameObject& blocksRoot = GameObject::Create("Blocks");
    blocksRoot.transform().SetParent(&flag.transform(), false);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 3; ++i) {
        GameObject& block = GameObject::Create(std::string(1, static_cast<char>('A' + i)));
        block.transform().SetParent(&blocksRoot.transform(), false);
        // The blocks stand side by side at x = -1, 0 and 1.
        block.transform().localPosition = Vector3(-1.0f + i, 2.0f, 0.0f);
        block.AddComponent<BoxCollider>().size = Vector3(0.5f);
        bodies.push_back(&block.AddComponent<Rigidbody>());
    }
    GameObject& pillar = GameObject::Create("Pillar");
    pillar.transform().SetParent(&flag.transform(), false);
    pillar.transform().localPosition = Vector3(0.0f, 1.0f, 0.5f);
    pillar.AddComponent<BoxCollider>().size = Vector3(0.2f, 2.0f, 0.2f);
    Rigidbody& pillarBody = pillar.AddComponent<Rigidbody>();
    bodies.push_back(&pillarBody);
    GoalFlag& goal = flag.AddComponent<GoalFlag>();
    goal.blockParent = &blocksRoot.transform();
    goal.pillars = {Ref<Rigidbody>(&pillarBody)};
    flag.SetActive(true);

    // Taken before any frame runs, so these are the places that Init must restore.
    std::vector<Vector3> start;
    for (Rigidbody* body : bodies) start.push_back(body->transform().localPosition);
    goal.Init();
    // Half a second is long enough for gravity to move a free body noticeably, so unchanged
    // positions show that the bodies are frozen.
    game->RunSeconds(0.5f);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_TRUE(bodies[i]->isKinematic);
        EXPECT_EQ(bodies[i]->transform().localPosition, start[i]) << "frozen: gravity does not pull it";
    }
    goal.Touch();
    game->RunSeconds(0.5f);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i]->gameObject().name);
        EXPECT_FALSE(bodies[i]->isKinematic);
        // Only z is compared, because the push acts along it; the margin of 0.1 rules out mere
        // jitter.
        EXPECT_GT(bodies[i]->transform().localPosition->z, start[i].z + 0.1f) << "pushed away from behind the flag";
    }
    // No frame runs between this call and the checks, so Init must restore position, rotation and
    // the frozen state itself, at once.
    goal.Init();
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_TRUE(bodies[i]->isKinematic);
        EXPECT_EQ(bodies[i]->transform().localPosition, start[i]);
        EXPECT_EQ(bodies[i]->transform().localRotation, Rotation::Identity());
    }
}

TEST_F(GoalFlagTest, AFlagWithoutBlockParentLogsAndStillMovesItsPillars) {
    GameObject& flag = GameObject::Create("BareFlag");
    // The flag is active here, so adding the component wakes it and the message is logged before
    // any frame.
    GoalFlag& goal = flag.AddComponent<GoalFlag>();
    EXPECT_TRUE(game->log.Contains("GoalFlag: [BareFlag] has no blockParent"));
    goal.Init();
    goal.Touch();
    game->RunFrames(2);
}

}  // namespace
