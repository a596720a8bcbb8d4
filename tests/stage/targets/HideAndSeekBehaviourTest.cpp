/*
 * Puts soldiers on hiding spots with the navigation switch on and checks who stays in view, who
 * counts as a look-alike, where a human may run and what a finished run hands over. The fixture
 * turns the switch on after the base setup; a test then makes its soldiers and runs two frames
 * before reading who is hidden, because the hiding takes effect on the second one. A run starts
 * from a human in view and needs a free spot, so those tests first mark the starter as always
 * shown and let its look-alike go inactive. The loops restart the game and build again for each
 * round or row, so no soldier carries over.
 */
#include "stage/targets/HideAndSeekBehaviour.h"

#include "framework/services/ABTest.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "tests/stage/targets/Soldiers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HideAndSeekBehaviourTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        ABTest::Navmesh = true;
    }
    // A human out of view is an inactive object, not a destroyed one, so the pointers stay usable
    // and activeSelf is enough to count by.
    static int InView(const std::vector<HumanBehaviour*>& humans) {
        return static_cast<int>(std::count_if(humans.begin(), humans.end(),
                                              [](HumanBehaviour* human) { return human->gameObject().activeSelf(); }));
    }
};

TEST_F(HideAndSeekBehaviourTest, ALookAlikeGroupLeavesOneMemberInViewAfterTheSecondFrame) {
    // The checks count how many members stay and do not name which one, so they hold whichever
    // member a round leaves in view.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        game->Restart();
        Build();
        // Set again after the restart and before any soldier exists, so a round does not depend on
        // what the restart leaves in the switch.
        ABTest::Navmesh = true;
        std::vector<HumanBehaviour*> group;
        for (int i = 0; i < 3; ++i)
            group.push_back(&MakeSoldier("Soldier" + std::to_string(i), Vector3(4.0f * i, 0, 40), {.spot = true}));
        HumanBehaviour& apart = MakeSoldier("Apart", Vector3(-6, 0, 40), {.spot = true});
        // The mesh is swapped before the first frame, so the grouping already sees a different
        // body.
        apart.Renderer()->mesh = MeshKind::Box;   // someone else
        game->RunFrames(1);
        EXPECT_EQ(InView(group), 3) << "the hiding waits a frame";
        game->RunFrames(1);
        EXPECT_EQ(InView(group), 1);
        EXPECT_TRUE(apart.gameObject().activeSelf()) << "a group of one stays as placed";
        EXPECT_FALSE(apart.Hideseek()->enabled());
        // The list keeps the hidden members and the human itself: three soldiers give 3 although
        // one is in view.
        EXPECT_EQ(group[0]->Hideseek()->HideSeekGroup.size(), 3u);
    }
}

TEST_F(HideAndSeekBehaviourTest, WithAnAlwaysSpotNobodyIsPickedAndOnlyOthersOutOfCoverHide) {
    HumanBehaviour& always = MakeSoldier("Always", Vector3(0, 0, 40), {.spot = true});
    HumanBehaviour& cover = MakeSoldier("Cover", Vector3(4, 0, 40), {.spot = true, .hidePosition = true});
    HumanBehaviour& open = MakeSoldier("Open", Vector3(8, 0, 40), {.spot = true});
    // The mark must be in place before the frames in which the group decides. It cancels the
    // choice of a single member, so two of the three stay here: the marked one and the one at a
    // hiding position.
    always.Hideseek()->always = true;
    game->RunFrames(2);
    EXPECT_TRUE(always.gameObject().activeSelf());
    EXPECT_TRUE(cover.gameObject().activeSelf()) << "a human at a hiding position stays";
    EXPECT_FALSE(open.gameObject().activeSelf());
}

TEST_F(HideAndSeekBehaviourTest, LookAlikesShareAKeyOrTheirMeshAndMaterialNames) {
    // The second human gets mesh2 and materials2 in place of its own looks; the first keeps what
    // MakeSoldier gave it and serves as the reference.
    struct Row {
        const char* name;
        std::string key1, key2;
        MeshKind mesh2;
        std::vector<std::string> materials2;
        bool alike;
    };
    // A shared key outweighs looks: "k" and "k" are alike with another mesh and material, while
    // "a" and "b" differ with the same looks. In the last row the first material matches and the
    // second one alone breaks the likeness, so the number of materials counts too.
    const Row rows[] = {
        {"same looks", "", "", MeshKind::Capsule, {"Materials/Humans/Uniform"}, true},
        {"same key, other mesh", "k", "k", MeshKind::Box, {"Materials/Humans/Shirt"}, true},
        {"other keys, same looks", "a", "b", MeshKind::Capsule, {"Materials/Humans/Uniform"}, false},
        {"other mesh", "", "", MeshKind::Box, {"Materials/Humans/Uniform"}, false},
        {"other material", "", "", MeshKind::Capsule, {"Materials/Humans/Shirt"}, false},
        {"more materials", "", "", MeshKind::Capsule, {"Materials/Humans/Uniform", "Materials/Humans/Skin"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        Build();
        // No frame runs in this test: Equals compares the two humans as they stand, without any
        // grouping done beforehand.
        HumanBehaviour& one = MakeSoldier("One", Vector3(0, 0, 40), {.group = row.key1});
        HumanBehaviour& two = MakeSoldier("Two", Vector3(4, 0, 40), {.group = row.key2});
        SkinnedMeshRenderer* body = two.Renderer();
        ASSERT_NE(body, nullptr);
        body->mesh = row.mesh2;
        // Without the clear, the row's materials would be added to those from MakeSoldier and the
        // counts would no longer match.
        body->sharedMaterials.clear();
        for (const std::string& path : row.materials2) body->sharedMaterials.emplace_back(Resources::Load<Material>(path));
        EXPECT_EQ(HideAndSeekBehaviour::Equals(&one, &two), row.alike);
        EXPECT_TRUE(HideAndSeekBehaviour::Equals(&one, &one));
        EXPECT_FALSE(HideAndSeekBehaviour::Equals(&one, nullptr));
    }
}

TEST_F(HideAndSeekBehaviourTest, TheSearchGivesUpAfterItsDrawsWithoutAFreeSuitableSpot) {
    HumanBehaviour& one = MakeSoldier("One", Vector3(0, 0, 40), {.spot = true, .group = "g"});
    game->RunFrames(2);
    EXPECT_EQ(one.Hideseek()->FindHidePosition(), nullptr) << "with only one spot registered";
    HumanBehaviour& cover = MakeSoldier("Cover", Vector3(4, 0, 40), {.spot = true, .hidePosition = true, .group = "g"});
    game->RunFrames(2);
    // Makes the spot free, so the null below comes from its being cover and not from someone
    // standing there.
    cover.gameObject().SetActive(false);
    EXPECT_EQ(one.Hideseek()->FindHidePosition(), nullptr) << "a calm human does not run to cover";
    HumanBehaviour& open = MakeSoldier("Open", Vector3(8, 0, 40), {.spot = true, .group = "g"});
    game->RunFrames(2);
    open.gameObject().SetActive(false);
    // Two spots are free now, and the calm human must get the one in the open.
    EXPECT_EQ(one.Hideseek()->FindHidePosition(), open.Hideseek());
    // The open spot is free as well, yet it is refused to a human whose own place is cover.
    EXPECT_EQ(cover.Hideseek()->FindHidePosition(), nullptr) << "a human in cover only runs to cover";
}

TEST_F(HideAndSeekBehaviourTest, ARunningCopyCrossesTheMeshAndTheHumanThereTakesOverItsLife) {
    MakeGround();
    HumanBehaviour& from = MakeSoldier("From", Vector3(0, 0, 40), {.spot = true, .agent = true, .group = "g"});
    HumanBehaviour& to = MakeSoldier("To", Vector3(10, 0, 40), {.spot = true, .agent = true, .group = "g"});
    // Keeps the starter in view and sends the other into hiding, which gives the run both a
    // visible start and a free target.
    from.Hideseek()->always = true;
    game->RunFrames(2);
    ASSERT_FALSE(to.gameObject().activeSelf()) << "the free spot waits hidden";
    from.fLife = 0.6f;
    // The run is made by a copy: the original goes inactive at once and the copy remembers it as
    // its origin. The agent is still asked of the original.
    HumanBehaviour* runner = from.Hideseek()->ON(true, false);
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(runner, &from);
    EXPECT_EQ(runner->Origin(), &from);
    EXPECT_FALSE(from.gameObject().activeSelf());
    HumanNavmeshBehaviour* agent = from.Agent(true);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->Target(), &to);
    EXPECT_TRUE(agent->IsMove());
    // Half a second in, the runner must be between 0.5 and 8 of the 10 units: moving, but neither
    // jumped ahead nor arrived.
    game->RunSeconds(0.5f);
    const float travelled = runner->Transform()->position().x;
    EXPECT_GT(travelled, 0.5f) << "the runner is carried toward the spot";
    EXPECT_LT(travelled, 8.0f);
    ASSERT_TRUE(game->RunUntil([&] { return to.gameObject().activeSelf(); }, 600));
    EXPECT_FLOAT_EQ(to.fLife, 0.6f);
    EXPECT_FALSE(agent->IsMove());
    EXPECT_GT(to.Hideseek()->delay, 10.0f) << "the arrival pushes the spot's timer back";
    game->RunFrames(1);
    EXPECT_EQ(GameObject::Find("From(Clone)"), nullptr) << "the live runner is removed";
}

TEST_F(HideAndSeekBehaviourTest, SwitchingTheAgentOffMidRunHandsOverAtOnce) {
    MakeGround();
    HumanBehaviour& from = MakeSoldier("From", Vector3(0, 0, 40), {.spot = true, .agent = true, .group = "g"});
    // Twice the distance of the run above, so half a second leaves the runner well short of the
    // spot.
    HumanBehaviour& to = MakeSoldier("To", Vector3(20, 0, 40), {.spot = true, .agent = true, .group = "g"});
    from.Hideseek()->always = true;
    game->RunFrames(2);
    from.fLife = 0.3f;
    ASSERT_NE(from.Hideseek()->ON(true, false), nullptr);
    game->RunSeconds(0.5f);
    HumanNavmeshBehaviour* agent = from.Agent(true);
    // No frame runs between this line and the checks: the hand-over happens inside the switching
    // off.
    agent->gameObject().SetActive(false);
    EXPECT_TRUE(to.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(to.fLife, 0.3f);
    EXPECT_TRUE(agent->isArrive);
}

TEST_F(HideAndSeekBehaviourTest, WithoutTheNavigationVariantTheSpotsRemoveThemselves) {
    // SetUp has turned the switch on, so it goes off here before the soldiers are made. The
    // emptied list of spots is why both look-alikes stay.
    ABTest::Navmesh = false;
    HumanBehaviour& one = MakeSoldier("One", Vector3(0, 0, 40), {.spot = true});
    HumanBehaviour& two = MakeSoldier("Two", Vector3(4, 0, 40), {.spot = true});
    game->RunFrames(2);
    EXPECT_TRUE(one.gameObject().activeSelf());
    EXPECT_TRUE(two.gameObject().activeSelf());
    EXPECT_TRUE(HideAndSeekBehaviour::Hideseeks.empty());
}

}  // namespace
