/*
 * Checks a follower that takes its target's position every frame, either exactly or with the
 * offset it had at the start. Each follower begins at (0, 5, 0), and without a target it stays
 * there.
 */
#include "framework/components/AttachBehaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Moves its object a step along x every frame.
class Walker : public Behaviour {
protected:
    void Tick() override { transform().localPosition += Vector3(1.0f, 0.0f, 0.0f); }
};

class AttachBehaviourTest : public EngineTest {
protected:
    AttachBehaviour& MakeFollower(bool keepOffset, Transform* target) {
        GameObject& follower = GameObject::Create("Follower");
        follower.transform().SetPosition({0, 5, 0});
        // Kept inactive while its fields are set, so that the component starts with its target and
        // offset flag in place.
        follower.SetActive(false);
        auto& attach = follower.AddComponent<AttachBehaviour>();
        attach.allowAddPosition = keepOffset;
        attach.target = target;
        follower.SetActive(true);
        return attach;
    }
};

TEST_F(AttachBehaviourTest, FollowsTheTargetWithOrWithoutItsStartOffset) {
    GameObject& leader = GameObject::Create("Leader");
    leader.transform().SetPosition({10, 0, 0});
    leader.AddComponent<Walker>();
    const AttachBehaviour& onTop = MakeFollower(false, &leader.transform());
    const AttachBehaviour& apart = MakeFollower(true, &leader.transform());

    game->RunFrames(3);
    // The leader goes from 10 to 13 in three frames. Reading 13 and not 12 shows that the follower
    // moves after the leader's step in the same frame.
    EXPECT_EQ(onTop.transform().position(), (Vector3{13, 0, 0}));
    EXPECT_EQ(apart.transform().position(), (Vector3{3, 5, 0})) << "offset (-10, 5, 0) from the first frame";
}

TEST_F(AttachBehaviourTest, WithoutATargetItStaysWhereItIs) {
    GameObject& leader = GameObject::Create("Leader");
    const AttachBehaviour& lost = MakeFollower(true, nullptr);
    game->RunFrames(2);
    EXPECT_EQ(lost.transform().position(), (Vector3{0, 5, 0}));

    const AttachBehaviour& orphan = MakeFollower(false, &leader.transform());
    Object::Destroy(&leader);
    game->RunFrames(2);
    // The leader stood at the origin, so having left (0, 5, 0) shows one follow before the target
    // was gone.
    EXPECT_EQ(orphan.transform().position(), (Vector3{0, 0, 0})) << "followed once, then left where it was";
}

}  // namespace
