/*
 * Instantiates scene objects and a loaded template, then checks the copies' values, references,
 * lifecycle calls and placement. Sources are built in code or loaded from Prefabs/Thing, and the
 * copies are examined mostly through their Recorder and Linker components. Recorder::journal is
 * static, so entries from all objects add up in it and it has to be cleared between two phases of
 * one test.
 */
#include "platform/content/Instantiator.h"

#include "platform/content/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>

namespace {

class InstantiatorTest : public RecordingTest {};

TEST_F(InstantiatorTest, CopiesRegisteredFieldsRemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject& outside = GameObject::Create("Outside");
    GameObject& original = GameObject::Create("Original");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&original.transform(), false);
    Recorder& childRecorder = child.AddComponent<Recorder>();
    childRecorder.label = "child";
    Linker& linker = original.AddComponent<Linker>();
    linker.number = 4;
    linker.self = &original;
    linker.part = &childRecorder;
    linker.partObject = &outside;
    linker.points = {Vector3(1, 2, 3)};
    // hidden is not carried over: the copy must read 0, and 99 here makes an accidental copy
    // visible.
    linker.hidden = 99;
    original.transform().localPosition = {1, 1, 1};

    GameObject* copy = GameObject::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Original(Clone)");
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name, "Child");
    Linker* copied = copy->GetComponent<Linker>();
    EXPECT_EQ(copied->number, 4);
    EXPECT_EQ(copied->points, linker.points);
    EXPECT_EQ(copied->self.Get(), copy);
    EXPECT_EQ(copied->part.Get(), copy->transform().GetChild(0)->GetComponent<Recorder>());
    EXPECT_EQ(copied->part->label, "child");
    EXPECT_EQ(copied->partObject.Get(), &outside);
    EXPECT_EQ(copied->hidden, 0);
    EXPECT_EQ(copy->transform().position(), Vector3(1, 1, 1));
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
}

TEST_F(InstantiatorTest, ACloneRunsItsCreationAndActivationInsideTheCall) {
    const GameObject* thing = Resources::Load<GameObject>("Prefabs/Thing");
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {0, 10, 0};
    GameObject* copy = GameObject::Instantiate(*thing, &parent.transform());
    EXPECT_THAT(Recorder::journal, testing::ElementsAre("T:OnCreated", "T:OnActivated", "P:OnCreated", "P:OnActivated"));
    // Under a parent the template's values are local.
    EXPECT_EQ(copy->transform().localPosition, Vector3(1, 2, 3));
    // The parent's offset is added to the local position: 10 + 2 gives y = 12.
    EXPECT_EQ(copy->transform().position(), Vector3(1, 12, 3));

    // Under an inactive parent the copy waits.
    parent.SetActive(false);
    // Drops the first copy's entries and whatever deactivating the parent may have written, so the
    // check below sees the new copy alone.
    Recorder::journal.clear();
    GameObject* waiting = GameObject::Instantiate(*thing, &parent.transform());
    EXPECT_TRUE(Recorder::journal.empty());
    parent.SetActive(true);
    // The first two entries come from the earlier copy, which was created before and only
    // activates again. The last four come from the waiting copy, whose creation was put off until
    // its parent became active.
    EXPECT_THAT(Recorder::journal, testing::ElementsAre("T:OnActivated", "P:OnActivated", "T:OnCreated", "T:OnActivated",
                                                        "P:OnCreated", "P:OnActivated"));
    EXPECT_TRUE(waiting->GetComponent<Recorder>()->IsCreated());
}

TEST_F(InstantiatorTest, CopyingASceneObjectAtAPoseUsesTheWorldPose) {
    GameObject* copy = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Thing"), Vector3(7, 0, 0),
                                               Rotation::Identity());
    // The pose passed in replaces the template's own position of (1, 2, 3).
    EXPECT_EQ(copy->transform().position(), Vector3(7, 0, 0));
    EXPECT_NEAR(copy->transform().eulerAngles().y, 0.0f, 1e-4f);
    GameObject* again = GameObject::Instantiate(*copy);
    // The suffix is added to whatever name the source has, so a copy of a copy carries it twice.
    EXPECT_EQ(again->name, "Thing(Clone)(Clone)");
}

}  // namespace
