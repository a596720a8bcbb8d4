// The small scene components and markers as content places them.

#include "framework/components/AttachBehaviour.h"
#include "framework/components/HumanoidNode.h"
#include "framework/components/MaterialBehaviour.h"
#include "framework/components/MaterialProperty.h"
#include "framework/components/Unduplication.h"
#include "framework/components/Ungrayscale.h"
#include "framework/components/Unoutline.h"
#include "framework/components/VibrateBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Each test loads the scene anew, so one may let objects be destroyed without the others missing
// them.
class SmallComponentsContentTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("render"); }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Markers");
        game->RunFrames(1);
    }
};

TEST_F(SmallComponentsContentTest, TheSceneLoadsWithoutAWarningAndActsOnItsFirstFrames) {
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
    // Lookup by name skips inactive objects, so a null result stands for an object switched off;
    // the Flash check at the end rests on the same rule.
    GameObject* switched = GameObject::Find("Switch");
    EXPECT_EQ(switched, nullptr) << "switched off at creation, so no longer found";

    // Held through a Ref, which turns false once the object is destroyed; a raw pointer would
    // dangle.
    const Ref<GameObject> blast(GameObject::Find("Blast"));
    ASSERT_TRUE(blast);
    EXPECT_FALSE(blast->GetComponentInChildren<ParticleSystem>()->loop);
    // With the fixture's frame about 1.92 s have passed after this run and 2.07 s after the next,
    // on either side of the smoke's 2 s.
    game->RunSeconds(1.9f);
    EXPECT_TRUE(blast) << "waits for the smoke's 2 s";
    game->RunSeconds(0.15f);
    EXPECT_FALSE(blast);

    const GameObject* follower = GameObject::Find("Follower");
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->transform().position(), (Vector3{4, 1, 0}));
    EXPECT_FALSE(follower->GetComponent<AttachBehaviour>()->target == nullptr);
    EXPECT_FALSE(GameObject::Find("Shaker")->GetComponent<VibrateBehaviour>()->IsAction());
    // About 2.07 s have run by now, well past the one second this object shows.
    EXPECT_EQ(GameObject::Find("Flash"), nullptr) << "hidden after its second";
}

TEST_F(SmallComponentsContentTest, MarkersAreFoundByClassAndTheBonesAnswerTheirPlace) {
    GameObject* human = GameObject::Find("Human");
    ASSERT_NE(human, nullptr);
    HumanoidHead* head = human->GetComponentInChildren<HumanoidHead>();
    HumanoidHips* hips = human->GetComponentInChildren<HumanoidHips>();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(hips, nullptr);
    // Asking for the shared base class returns the first match in the hierarchy, so the answer
    // depends on the order of the bones in the scene.
    EXPECT_EQ(human->GetComponentInChildren<HumanoidNode>(), hips) << "both are body-part nodes; the hips come first";
    const Vector3 headAt = head->GetPosition();
    // World coordinates add up through the parents, so they are compared with a small tolerance.
    EXPECT_NEAR(headAt.y, 1.7f, 1e-5f);
    EXPECT_NEAR(headAt.z, 10.0f, 1e-5f);

    EXPECT_NE(GameObject::Find("Smoke")->GetComponent<Unduplication>(), nullptr);
    GameObject* paint = GameObject::Find("Paint");
    EXPECT_NE(paint->GetComponent<Ungrayscale>(), nullptr);
    EXPECT_NE(paint->GetComponent<Unoutline>(), nullptr);
}

TEST_F(SmallComponentsContentTest, TheMaterialComponentsHoldWhatContentGives) {
    GameObject* paint = GameObject::Find("Paint");
    ASSERT_NE(paint, nullptr);
    auto* recolour = paint->GetComponent<MaterialBehaviour>();
    Material* red = Resources::Load<Material>("Materials/Red");
    EXPECT_EQ(recolour->GetDefaultColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(recolour->material.Get(), red);
    // Set writes into the material asset itself, so the change shows through the separately loaded
    // pointer, both as color and as the _Color property.
    recolour->Set(Color{0, 0, 1, 1});
    EXPECT_EQ(red->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(red->GetColor("_Color"), (Color{0, 0, 1, 1}));

    recolour->material = nullptr;
    recolour->Set(Color{1, 1, 1, 1});   // nothing to recolour, and no fault

    const auto* list = paint->GetComponent<MaterialProperty>();
    // Asserted, not expected, because the next line reads index 1.
    ASSERT_EQ(list->Materials.size(), 2u);
    EXPECT_EQ(list->Materials[1]->name, "Glass");
}

}  // namespace
