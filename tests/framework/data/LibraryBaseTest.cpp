/*
 * Exercises the Library helpers for objects, templates, materials, textures and scenes against a
 * small test content set run by the test engine. The fixtures build on one base that opens the
 * Start scene, and tests step frames by hand, since destruction and scene loading finish on a
 * later frame than the request. Scene tests record what each callback received in a shared list,
 * which is cleared around every test and shows whether a completion ran inside the call or
 * afterwards. Many tests loop over a table of cases, so each pass has to leave the scene as the
 * next one expects it.
 */
#include "framework/data/LibraryBase.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/EnableBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The same rotation (either sign of the quaternion).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// The library's content: scenes Start, Menu and Play at build indices 0, 1 and 2,
// and the template Prefabs/Crate at (1, 2, 3), turned 90 degrees about y, scale 2,
// with one child.
class LibraryTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("library"); }
    void SetUp() override {
        // The base SetUp has to run first, because the scene load and the frame below need the
        // running engine; the frame lets the load take effect.
        EngineTest::SetUp();
        SceneManager::LoadScene(0);
        game->RunFrames(1);
    }
    // Switching the object off right after creation means components added later join an inactive
    // object and can be configured before it is turned on.
    static GameObject& Inactive(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object;
    }
};

// Objects.

class LibraryObjectTest : public LibraryTest {};

// Covers the difference between an object's own flag and its effective state, which also depends
// on its parents.
TEST_F(LibraryObjectTest, IsActiveLooksAtTheWholeChainOfParents) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform());
    EXPECT_TRUE(Library::IsActive(&child));

    Library::Inactive(&parent);
    EXPECT_FALSE(parent.activeSelf());
    EXPECT_FALSE(Library::IsActive(&child));
    EXPECT_TRUE(child.activeSelf());
    Library::Active(&child);
    EXPECT_FALSE(Library::IsActive(&child)) << "Active switches the object itself, not its parents";

    Library::Active(&parent);
    // The child's own flag stayed on throughout, so turning the parent back on is enough to make
    // the child active again.
    EXPECT_TRUE(Library::IsActive(&child));
    EXPECT_FALSE(Library::IsActive(nullptr));
    // Null is accepted without effect; these two calls pass simply by returning.
    Library::Active(nullptr);
    Library::Inactive(nullptr);
}

// An object that an EnableBehaviour will switch off at `when`.
struct PendingSwitch {
    const char* label;
    ENABLE when;
    bool activeBeforehand;   // the object is already on when the library is asked
};

void PrintTo(const PendingSwitch& pending, std::ostream* out) { *out << pending.label; }

class LibraryPendingSwitchTest : public LibraryTest, public testing::WithParamInterface<PendingSwitch> {
protected:
    // The order matters: the component is added and its moment and target state are set while the
    // object is off. If the object were on from the start, the component could act with default
    // settings before the test had configured it.
    GameObject& Pending(const std::string& name) {
        GameObject& object = Inactive(name);
        auto& switcher = object.AddComponent<EnableBehaviour>();
        switcher.OnStart = GetParam().when;
        switcher.Enabled = false;
        if (GetParam().activeBeforehand) object.SetActive(true);
        return object;
    }
};

// First proves that the switch works when nobody interferes, then that both activation routes of
// the library cancel it. Without the first half, the second would also pass if the switch never
// did anything.
TEST_P(LibraryPendingSwitchTest, ActiveRemovesThePendingSwitchSoTheObjectStaysOn) {
    // Without the library the switch does turn the object off.
    Ref<GameObject> plain = Pending("Plain");
    // On the rows where Pending already turned the object on, this call changes nothing and the
    // switch is simply left to act.
    plain->SetActive(true);
    game->RunFrames(2);
    ASSERT_FALSE(plain->activeSelf()) << "the switch acts when left alone";

    const struct {
        const char* how;
        std::function<void(GameObject&)> activate;
    } ways[] = {
        {"Active", [](GameObject& object) { Library::Active(&object); }},
        {"funcActive", [](GameObject& object) { Library::funcActive(Var::Box(Ref<GameObject>(object)), Var()); }},
    };
    // Each route gets a fresh object, because the first pass uses up the component it started
    // with.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Ref<GameObject> object = Pending("Object");
        // A Ref turns false once its target is destroyed, so it can be tested after the component
        // has gone, where a plain pointer would dangle.
        Ref<EnableBehaviour> switcher = object->GetComponent<EnableBehaviour>();
        way.activate(*object);
        EXPECT_TRUE(object->activeSelf());
        // Within the same frame the component still exists, since destruction is deferred. It is
        // therefore expected to be disarmed already: its target state is flipped to on and the
        // component is disabled.
        ASSERT_TRUE(switcher);
        EXPECT_TRUE(switcher->Enabled);
        EXPECT_FALSE(switcher->enabled());

        // Three frames are one more than the plain object needed to be switched off above, so a
        // switch that had survived would have shown itself.
        game->RunFrames(3);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_FALSE(switcher) << "the switch is destroyed";
        EXPECT_EQ(object->GetComponent<EnableBehaviour>(), nullptr);
    }
}

// START and UPDATE are tried both on an object that is still off and on one that is already on;
// AWAKE is tried only on one that is off.
INSTANTIATE_TEST_SUITE_P(Moments, LibraryPendingSwitchTest,
                         testing::Values(PendingSwitch{"AtCreation", ENABLE::AWAKE, false},
                                         PendingSwitch{"AtBegin", ENABLE::START, false},
                                         PendingSwitch{"AtBeginOnAnActiveObject", ENABLE::START, true},
                                         PendingSwitch{"AtTick", ENABLE::UPDATE, false},
                                         PendingSwitch{"AtTickOnAnActiveObject", ENABLE::UPDATE, true}),
                         [](const testing::TestParamInfo<PendingSwitch>& info) { return std::string(info.param.label); });

// Destruction is requested in the middle of a frame and takes effect when that frame ends, for
// whole objects and for single components alike.
TEST_F(LibraryObjectTest, DestroyEndsTheObjectOrOnlyTheComponentAtTheEndOfTheFrame) {
    Ref<GameObject> doomed = GameObject::Create("Doomed");
    GameObject& holder = GameObject::Create("Holder");
    Ref<Camera> part = holder.AddComponent<Camera>();

    Library::Destroy(doomed.Get());
    // Overloads exist for objects and for components. The cast picks the component one, which must
    // leave the owning object alive, as the lookup of Holder at the end confirms.
    Library::Destroy(static_cast<Component*>(part.Get()));
    Library::Destroy(static_cast<GameObject*>(nullptr));
    Library::Destroy(static_cast<Component*>(nullptr));
    EXPECT_TRUE(doomed);
    EXPECT_TRUE(part);

    game->RunFrames(1);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(part);
    EXPECT_EQ(GameObject::Find("Holder"), &holder);
}

// Destroying children has two stages: they are detached at once, so the parent's child count is 0
// straight away, and they die at the end of the frame.
TEST_F(LibraryObjectTest, ChildsDestroyLeavesNoChildInTheSameFrame) {
    GameObject& parent = GameObject::Create("Parent");
    std::vector<Ref<GameObject>> below;
    for (const char* name : {"One", "Two", "Three"}) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform());
        below.emplace_back(child);
    }
    GameObject& grandchild = GameObject::Create("Grandchild");
    // The grandchild hangs below Two, at index 1, and becomes entry 3 of the list.
    grandchild.transform().SetParent(&below[1]->transform());
    below.emplace_back(grandchild);

    Library::ChildsDestroy(&parent.transform());
    EXPECT_EQ(parent.transform().childCount(), 0);
    // The loop stops at the three direct children. The grandchild is left out because nothing here
    // requires it to be detached from Two.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(below[i]->name);
        EXPECT_TRUE(below[i]) << "destruction itself waits for the end of the frame";
        EXPECT_EQ(below[i]->transform().parent(), nullptr);
    }

    game->RunFrames(1);
    // Covers the grandchild as well: it was never passed to the call itself, but it goes down with
    // its parent.
    for (const Ref<GameObject>& object : below) EXPECT_FALSE(object);
    EXPECT_TRUE(parent.IsAlive());
    Library::ChildsDestroy(nullptr);
}

// Builds the tree anew for each row and compares four layers, in the order Root, A, A1, B. Aiming
// at A with inflow set gives {0, 7, 7, 0}: the parent and the sibling keep layer 0.
TEST_F(LibraryObjectTest, SetLayerReachesDescendantsOnlyWhenAsked) {
    // Root > A > A1, Root > B.
    const struct {
        const char* label;
        const char* target;
        bool inflow;
        std::vector<int> layers;   // Root, A, A1, B
    } cases[] = {
        {"root alone", "Root", false, {7, 0, 0, 0}},
        {"root and every descendant", "Root", true, {7, 7, 7, 7}},
        {"a middle object and its subtree", "A", true, {0, 7, 7, 0}},
        {"a middle object alone", "A", false, {0, 7, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& root = GameObject::Create("Root");
        GameObject& a = GameObject::Create("A");
        GameObject& a1 = GameObject::Create("A1");
        GameObject& b = GameObject::Create("B");
        a.transform().SetParent(&root.transform());
        a1.transform().SetParent(&a.transform());
        b.transform().SetParent(&root.transform());
        // A1 is inactive, so the rows that expect 7 for it also show that the walk down the tree
        // does not skip inactive objects.
        a1.SetActive(false);

        Library::SetLayer(&(std::string(c.target) == "Root" ? root : a).transform(), 7, c.inflow);
        EXPECT_THAT((std::vector<int>{root.layer, a.layer, a1.layer, b.layer}), testing::ElementsAreArray(c.layers));
        // Removing the root takes its whole subtree along, and the frame completes that before the
        // next row creates objects with the same names.
        Library::Destroy(&root);
        game->RunFrames(1);
    }
    // A null transform is accepted, and the call leaves inflow to its default.
    Library::SetLayer(nullptr, 7);
}

// Runs three callback forms against five kinds of argument, 15 combinations in all. Only a boxed
// GameObject reference may cause an effect; even the object's own transform is ignored.
TEST_F(LibraryObjectTest, TheCallbackFormsActOnlyOnABoxedSceneObject) {
    const struct {
        const char* label;
        void (*func)(Var, Var);
        // The starting state is the opposite of what the form sets, so an effect is visible as a
        // change. For funcDestroy the object merely has to exist.
        bool startActive;
    } forms[] = {
        {"funcActive", &Library::funcActive, false},
        {"funcInactive", &Library::funcInactive, true},
        {"funcDestroy", &Library::funcDestroy, true},
    };
    const struct {
        const char* label;
        std::function<Var(GameObject&)> wParam;
        bool acts;
    } arguments[] = {
        {"the object", [](GameObject& object) { return Var::Box(Ref<GameObject>(object)); }, true},
        {"its transform", [](GameObject& object) { return Var::Box(Ref<Transform>(object.transform())); }, false},
        {"its name", [](GameObject& object) { return Var::Box(object.name); }, false},
        {"a number", [](GameObject&) { return Var::Box(1); }, false},
        {"nothing", [](GameObject&) { return Var(); }, false},
    };
    for (const auto& form : forms) {
        for (const auto& argument : arguments) {
            SCOPED_TRACE(testing::Message() << form.label << " with " << argument.label);
            Ref<GameObject> object = GameObject::Create("Target");
            object->SetActive(form.startActive);
            // The second argument is not used, even when it holds the object.
            form.func(argument.wParam(*object), Var::Box(object));
            game->RunFrames(1);
            // For funcDestroy a change means that the reference has gone empty. For the other two
            // it means that the active flag differs from its starting value. The object is read
            // only in the second case, where it still exists.
            const bool changed = form.func == &Library::funcDestroy ? !object : object->activeSelf() != form.startActive;
            EXPECT_EQ(changed, argument.acts);
            // Objects that survived are removed here, so that Targets do not pile up from one
            // combination to the next.
            if (object) Library::Destroy(object.Get());
            game->RunFrames(1);
        }
    }
}

// Templates.

class LibraryCreateTest : public LibraryTest {
protected:
    // The holder is moved, turned and scaled so that local and world values cannot be confused.
    // The template's local (1, 2, 3) under it is scaled to (3, 6, 9), turned to (9, 6, -3) and
    // ends at (19, 6, -8) in the world.
    void SetUp() override {
        LibraryTest::SetUp();
        sample = Resources::Load<GameObject>("Prefabs/Crate");
        ASSERT_NE(sample, nullptr);
        holder = &GameObject::Create("Holder").transform();
        holder->localPosition = Vector3(10.0f, 0.0f, -5.0f);
        holder->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        holder->localScale = Vector3(3.0f);
    }
    // Checks that the copy is a live scene object, distinct from the template, and carries the
    // template's values in its local fields. Comparing local fields lets the same check serve
    // copies at the root and copies under a parent. The child named Lid shows that the hierarchy
    // was copied too.
    void ExpectTemplateValuesAsLocal(Transform* copy, Transform* expectedParent) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(&copy->gameObject(), sample);
        EXPECT_FALSE(copy->gameObject().IsTemplate());
        EXPECT_TRUE(copy->gameObject().activeInHierarchy());
        EXPECT_EQ(copy->parent(), expectedParent);
        ExpectNear(copy->localPosition, Vector3(1.0f, 2.0f, 3.0f));
        ExpectSameRotation(copy->localRotation, Rotation::Euler(Vector3(0.0f, 90.0f, 0.0f)));
        ExpectNear(copy->localScale, Vector3(2.0f));
        ASSERT_EQ(copy->childCount(), 1);
        EXPECT_EQ(copy->GetChild(0)->name(), "Lid");
    }
    GameObject* sample = nullptr;
    Transform* holder = nullptr;
};

// Three routes must agree: the template itself, its resource path, and an explicit null parent,
// which means the scene root.
TEST_F(LibraryCreateTest, ATemplateAloneKeepsItsOwnPlacementAtTheSceneRoot) {
    ExpectTemplateValuesAsLocal(Library::Create(sample), nullptr);
    ExpectTemplateValuesAsLocal(Library::Create(std::string("Prefabs/Crate")), nullptr);
    ExpectTemplateValuesAsLocal(Library::Create(static_cast<Transform*>(nullptr), sample), nullptr);
    // The template's own position must be unchanged after the copies were made.
    ExpectNear(sample->transform().localPosition, Vector3(1.0f, 2.0f, 3.0f));
}

// Parenting must not convert the values: the copy keeps local (1, 2, 3) and scale 2, and so moves,
// turns and grows with the holder.
TEST_F(LibraryCreateTest, UnderAParentTheTemplateValuesAreLocal) {
    ExpectTemplateValuesAsLocal(Library::Create(holder, sample), holder);
    ExpectTemplateValuesAsLocal(Library::Create(holder, std::string("Prefabs/Crate")), holder);
}

// Here the template's own rotation and scale are dropped: rotation is identity in the world and
// local scale is 1, although the template is turned 90 degrees and scaled by 2.
TEST_F(LibraryCreateTest, AGivenPositionIsAWorldPositionWithoutRotationAndAtUnitScale) {
    const Vector3 at(4.0f, 5.0f, 6.0f);
    const struct {
        const char* label;
        std::function<Transform*()> create;
        Transform* parent;
    } cases[] = {
        {"position", [&] { return Library::Create(at, sample); }, nullptr},
        {"position by path", [&] { return Library::Create(at, std::string("Prefabs/Crate")); }, nullptr},
        {"parent and position", [&] { return Library::Create(holder, at, sample); }, holder},
        {"parent and position by path", [&] { return Library::Create(holder, at, std::string("Prefabs/Crate")); },
         holder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Transform* copy = c.create();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->parent(), c.parent);
        // Under the holder this needs a conversion. World (4, 5, 6) is (-6, 5, 11) from the
        // holder; undoing its turn gives (-11, 5, -6), and dividing by its scale of 3 gives a
        // local position of about (-3.67, 1.67, -2).
        ExpectNear(copy->position(), at);
        ExpectSameRotation(copy->rotation(), Rotation::Identity());
        // The unit scale is local, so under the holder the copy still appears at three times its
        // size.
        ExpectNear(copy->localScale, Vector3(1.0f));
    }
}

// Tries two parents, four scales and two ways to give the rotation, 16 combinations. Position and
// rotation are read back in world terms, scale as a local value.
TEST_F(LibraryCreateTest, AFullPlacementTakesWorldPoseAndLocalScaleWithZeroScaleMeaningUnit) {
    const Vector3 at(-2.0f, 0.5f, 8.0f);
    const Vector3 angles(0.0f, 45.0f, 0.0f);
    // A scale of zero stands for "not given" and becomes 1. The second row shows that the
    // comparison is approximate: 0.000001 on one axis still counts as zero. An uneven scale passes
    // through unchanged.
    const struct {
        const char* label;
        Vector3 scale;
        Vector3 expectedScale;
    } scales[] = {
        {"zero scale", Vector3(0.0f), Vector3(1.0f)},
        {"a nearly zero scale", Vector3(0.000001f, 0.0f, 0.0f), Vector3(1.0f)},
        {"scale 2", Vector3(2.0f), Vector3(2.0f)},
        {"an uneven scale", Vector3(0.5f, 1.0f, 2.0f), Vector3(0.5f, 1.0f, 2.0f)},
    };
    for (Transform* parent : {holder, static_cast<Transform*>(nullptr)}) {
        for (const auto& s : scales) {
            for (bool byAngles : {false, true}) {
                SCOPED_TRACE(testing::Message() << s.label << (parent ? " under a parent" : " at the root")
                                                << (byAngles ? ", rotation by angles" : ", rotation by quaternion"));
                // The two calls differ in the type of the third argument alone: a vector of angles
                // in degrees or a quaternion. Both must lead to the same world rotation.
                Transform* copy = byAngles
                                      ? Library::Create(parent, at, angles, s.scale, sample)
                                      : Library::Create(parent, at, Rotation::Euler(angles), s.scale, sample);
                ASSERT_NE(copy, nullptr);
                EXPECT_EQ(copy->parent(), parent);
                ExpectNear(copy->position(), at);
                ExpectSameRotation(copy->rotation(), Rotation::Euler(angles));
                ExpectNear(copy->localScale, s.expectedScale);
            }
        }
    }
}

// Goes through the creation overloads with an empty path, a path with no resource behind it and a
// null template. Each must return null and leave nothing behind.
TEST_F(LibraryCreateTest, NoTemplateMeansNoCopy) {
    // A typed null pointer is needed because a bare nullptr would also fit the overloads that take
    // a string path.
    const GameObject* none = nullptr;
    const Vector3 at(1.0f);
    const size_t before = SceneManager::GetActiveScene().GetRootGameObjects().size();
    for (const std::string& path : {std::string(), std::string("Prefabs/Missing")}) {
        SCOPED_TRACE("path [" + path + "]");
        EXPECT_EQ(Library::Create(path), nullptr);
        EXPECT_EQ(Library::Create(holder, path), nullptr);
        EXPECT_EQ(Library::Create(at, path), nullptr);
        EXPECT_EQ(Library::Create(holder, at, path), nullptr);
    }
    EXPECT_EQ(Library::Create(none), nullptr);
    EXPECT_EQ(Library::Create(holder, none), nullptr);
    EXPECT_EQ(Library::Create(at, none), nullptr);
    EXPECT_EQ(Library::Create(holder, at, none), nullptr);
    EXPECT_EQ(Library::Create(holder, at, Rotation::Identity(), Vector3(1.0f), none), nullptr);
    EXPECT_EQ(Library::Create(holder, at, Vector3(0.0f), Vector3(1.0f), none), nullptr);
    // Both counts are needed: an object left at the root would show in the first, while one left
    // under the holder would show in the second alone.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), before);
    EXPECT_EQ(holder->childCount(), 0);
}

// Materials and textures.

class LibraryRenderTest : public LibraryTest {};

// Sets one property of each kind, with values chosen by hand, so that anything left out of the
// copy shows up as a mismatch.
TEST_F(LibraryRenderTest, InstanceCopiesShaderAndEveryPropertyIntoANewMaterial) {
    Texture2D texture(2, 2);
    Material original("Unlit/Texture");
    original.name = "Crate";
    original.color = Color{0.5f, 0.25f, 1.0f, 0.75f};
    original.SetColor("_EmissionColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    original.SetFloat("_Glossiness", 0.3f);
    original.SetTexture("_MainTex", Ref<Texture>(&texture));

    Material* copy = Library::Instance(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->shader, "Unlit/Texture");
    EXPECT_EQ(copy->color, original.color);
    EXPECT_EQ(copy->GetColor("_EmissionColor"), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(copy->GetFloat("_Glossiness"), 0.3f);
    ASSERT_EQ(copy->textures.count("_MainTex"), 1u);
    // The texture itself is shared: both materials refer to the same object. It is the table of
    // properties that is copied.
    EXPECT_EQ(copy->textures.at("_MainTex").Get(), &texture);

    // Changing the copy must not reach the original, which would happen if the two shared their
    // property storage.
    copy->SetFloat("_Glossiness", 0.9f);
    EXPECT_EQ(original.GetFloat("_Glossiness"), 0.3f) << "the copy is a material of its own";
    EXPECT_EQ(Library::Instance(nullptr), nullptr);
}

// The match is on the exact name, including case and without any suffix. The shader plays no part:
// every row uses the same one and the answers still differ. A missing material counts as the
// default.
TEST_F(LibraryRenderTest, OnlyNullOrTheMaterialNamedDefaultUIMaterialIsTheDefault) {
    const struct {
        const char* name;
        bool isDefault;
    } cases[] = {
        {"Default UI Material", true},
        {"default ui material", false},
        {"Default UI Material (Instance)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Material material("UI/Default");
        material.name = c.name;
        EXPECT_EQ(Library::IsDefaulUIMaterial(&material), c.isDefault);
    }
    EXPECT_TRUE(Library::IsDefaulUIMaterial(nullptr));
}

TEST_F(LibraryRenderTest, ToTexture2DCopiesTheRenderTexturesPixelsAndLeavesItActive) {
    RenderTexture target(3, 2);
    // Gives every byte its own value so that shifted or swapped pixels are noticed. A 3 by 2
    // target at four bytes per pixel has 24 bytes, running from 1 to 23 * 7 + 1 = 162, which fits
    // a byte without wrapping.
    for (size_t i = 0; i < target.pixels.size(); ++i) target.pixels[i] = static_cast<uint8_t>(i * 7 + 1);
    RenderTexture other(1, 1);
    // Another target is active beforehand, so the check after the call shows a real change of the
    // active target.
    RenderTexture::active = &other;

    Texture2D* copy = Library::ToTexture2D(&target);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    EXPECT_EQ(copy->format, TextureFormat::RGBA32);
    EXPECT_FALSE(copy->mipChain);
    EXPECT_EQ(copy->pixels, target.pixels);
    EXPECT_EQ(copy->applied, 1);
    EXPECT_EQ(RenderTexture::active, &target);

    RenderTexture::active = &other;
    EXPECT_EQ(Library::ToTexture2D(nullptr), nullptr);
    EXPECT_EQ(RenderTexture::active, &other) << "nothing to read, nothing made active";
    // The active target is a static pointer, and it would outlive the local render targets if it
    // were not cleared here.
    RenderTexture::active = nullptr;
}

// Scenes.

struct Completion {
    Var wParam;
    Var lParam;
    long long frame;
    int openScenes;       // scenes listed when the completion ran
    bool sceneLoaded;     // wParam holds a scene that was loaded when the completion ran
};
// Shared by the callback and the tests, because Complete is a free function with no object to
// write to. Its size is the number of calls so far.
std::vector<Completion> completions;

// The type is checked before the value is read as a scene, since wParam may be empty or hold
// whatever the caller passed.
void Complete(Var wParam, Var lParam) {
    completions.push_back({wParam, lParam, Time::frameCount, SceneManager::sceneCount(),
                           wParam.Is<Scene>() && wParam.As<Scene>().isLoaded()});
}

class LibrarySceneTest : public LibraryTest {
protected:
    // The list is cleared first because it outlives each test. The application object is created
    // unless a derived fixture declines it; it is kept across scene loads, and the assert requires
    // it to be registered before any test body runs.
    void SetUp() override {
        completions.clear();
        LibraryTest::SetUp();
        start = SceneManager::GetSceneAt(0);
        ASSERT_TRUE(start.isLoaded());
        if (WithApplication()) {
            GameObject& app = GameObject::Create("App");
            app.AddComponent<ApplicationBehaviour>();
            GameObject::DontDestroyOnLoad(app);
            ASSERT_TRUE(ApplicationBehaviourBase::IsStartup());
        }
    }
    void TearDown() override {
        // The base shuts down first, so anything still recorded during shutdown is dropped by the
        // clear that follows.
        LibraryTest::TearDown();
        completions.clear();
    }
    virtual bool WithApplication() { return true; }
    // Opens a scene next to Start, completely loaded.
    Scene Open(const std::string& name) {
        // Requests the load and runs two frames for it to finish. The check inside is an EXPECT
        // because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
        SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        game->RunFrames(2);
        Scene scene = SceneManager::GetSceneByName(name);
        EXPECT_TRUE(scene.isLoaded());
        return scene;
    }
    // Returns false if the count is not reached within the limit given to RunUntil, so callers
    // wrap it in ASSERT_TRUE before they index the list. With count 2 it waits for both
    // completions of a double request.
    bool RunUntilCompleted(size_t count = 1) {
        return game->RunUntil([&] { return completions.size() >= count; }, 30);
    }
    Scene start;
};

// Requests the same scene twice without running a frame. Both copies are listed at once behind
// Start, which puts the first at index 1, and every lookup for Menu must return that one.
TEST_F(LibrarySceneTest, GetSceneFindsTheFirstListedSceneByBuildIndexOrExactName) {
    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    ASSERT_EQ(SceneManager::sceneCount(), 3);
    const Scene firstMenu = SceneManager::GetSceneAt(1);

    EXPECT_EQ(Library::GetScene(0), start);
    EXPECT_EQ(Library::GetScene(SceneLevel::Startup), start);
    EXPECT_EQ(Library::GetScene(1), firstMenu) << "a scene counts from its request on, and the first one wins";
    EXPECT_EQ(Library::GetScene(SceneLevel::MainUI), firstMenu);
    EXPECT_EQ(Library::GetScene(std::string("Menu")), firstMenu);
    EXPECT_EQ(Library::GetScene(std::string("Start")), start);
    // These cover a scene that exists but was not opened (index 2, Main, Play), an index out of
    // range, an empty name and a name in the wrong case. The answer is an invalid handle in each
    // case.
    for (const Scene& none : {Library::GetScene(2), Library::GetScene(SceneLevel::Main), Library::GetScene(99),
                              Library::GetScene(std::string("Play")), Library::GetScene(std::string("")),
                              Library::GetScene(std::string("menu"))})
        EXPECT_FALSE(none.IsValid());
}

// Differs from GetScene, which already finds a scene that is still loading. The frame in between
// is what turns the answer for Menu from false to true.
TEST_F(LibrarySceneTest, IsSceneHoldsOnlyOnceTheSceneIsLoaded) {
    EXPECT_TRUE(Library::IsScene(SceneLevel::Startup));
    EXPECT_TRUE(Library::IsScene(std::string("Start")));
    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    EXPECT_FALSE(Library::IsScene(SceneLevel::MainUI)) << "listed, still loading";
    EXPECT_FALSE(Library::IsScene(std::string("Menu")));
    game->RunFrames(1);
    EXPECT_TRUE(Library::IsScene(SceneLevel::MainUI));
    EXPECT_TRUE(Library::IsScene(std::string("Menu")));
    EXPECT_FALSE(Library::IsScene(SceneLevel::Main));
    EXPECT_FALSE(Library::IsScene(std::string("")));
    EXPECT_FALSE(Library::IsScene(std::string("Nowhere")));
}

// The three ways to name a scene to load.
struct SceneName {
    const char* label;
    std::function<bool(const Callback&, Var, Var)> load;
};

// The name and the level must denote the same scene, or the three entries would not be comparable.
// The lambdas capture by value because they are called after this function has returned.
std::vector<SceneName> NamesOf(const std::string& name, SceneLevel level) {
    return {
        {"by name", [name](const Callback& f, Var w, Var l) { return Library::LoadScene(name, f, w, l); }},
        {"by level", [level](const Callback& f, Var w, Var l) { return Library::LoadScene(level, f, w, l); }},
        {"by number",
         [level](const Callback& f, Var w, Var l) { return Library::LoadScene(static_cast<int>(level), f, w, l); }},
    };
}

// With the scene already open and nobody to notify there is nothing to do, so the call returns
// false. The wParam passed along does not change that.
TEST_F(LibrarySceneTest, LoadingALoadedSceneWithoutACallbackIsRefused) {
    for (const SceneName& way : NamesOf("Start", SceneLevel::Startup)) {
        SCOPED_TRACE(way.label);
        EXPECT_FALSE(way.load(nullptr, Var::Box(1), Var()));
    }
    game->RunFrames(2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// An open scene is not loaded again; the callback runs synchronously instead. An empty wParam is
// replaced by the scene's handle, a given one is passed on untouched, and lParam goes through as
// it is.
TEST_F(LibrarySceneTest, LoadingALoadedSceneCallsBackBeforeReturning) {
    const Var given = Var::Box(std::string("given")), extra = Var::Box(5);
    for (const SceneName& way : NamesOf("Start", SceneLevel::Startup)) {
        for (bool withWParam : {false, true}) {
            SCOPED_TRACE(testing::Message() << way.label << (withWParam ? " with wParam" : " without wParam"));
            completions.clear();
            EXPECT_TRUE(way.load(Callback(&Complete), withWParam ? given : Var(), extra));
            ASSERT_EQ(completions.size(), 1u) << "called inside the call";
            if (withWParam) {
                EXPECT_EQ(completions[0].wParam, given);
            } else {
                ASSERT_TRUE(completions[0].wParam.Is<Scene>());
                EXPECT_EQ(completions[0].wParam.As<Scene>(), start);
            }
            EXPECT_EQ(completions[0].lParam, extra);
        }
    }
    // The list was cleared before each pass, so one entry remains from the last of them. The extra
    // frames show that no second, delayed call follows.
    game->RunFrames(2);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// An empty name is refused even with a callback: the result is false and the callback is not run,
// neither at once nor in the frames that follow.
TEST_F(LibrarySceneTest, AnEmptyNameLoadsNothingAndCallsNothing) {
    EXPECT_FALSE(Library::LoadScene(std::string(), Callback(&Complete), Var::Box(1), Var::Box(2)));
    EXPECT_FALSE(Library::LoadScene(std::string()));
    game->RunFrames(3);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// The asynchronous path: the scene is listed straight away, but the callback comes on a later
// frame, when the scene is loaded, and receives the handle because no wParam was given.
TEST_F(LibrarySceneTest, ASceneNotLoadedIsAddedAndReportsOnALaterFrameWithItsHandle) {
    const Var extra = Var::Box(std::string("extra"));
    for (const SceneName& way : NamesOf("Menu", SceneLevel::MainUI)) {
        SCOPED_TRACE(way.label);
        completions.clear();
        const long long requested = Time::frameCount;
        EXPECT_TRUE(way.load(Callback(&Complete), Var(), extra));
        EXPECT_TRUE(completions.empty()) << "never inside the request";
        ASSERT_EQ(SceneManager::sceneCount(), 2);
        const Scene listed = SceneManager::GetSceneAt(1);
        EXPECT_EQ(listed.name(), "Menu");

        ASSERT_TRUE(RunUntilCompleted());
        // Further frames after the first completion would bring out a callback that fires more
        // than once.
        game->RunFrames(3);
        ASSERT_EQ(completions.size(), 1u);
        ASSERT_TRUE(completions[0].wParam.Is<Scene>());
        EXPECT_EQ(completions[0].wParam.As<Scene>(), listed);
        EXPECT_TRUE(completions[0].sceneLoaded);
        EXPECT_GT(completions[0].frame, requested);
        EXPECT_EQ(completions[0].lParam, extra);
        EXPECT_TRUE(start.isLoaded()) << "added to the open scenes";

        // Unloading returns the list to Start alone, so that for the next way of naming the scene
        // the count is 2 and the new scene is at index 1 again.
        SceneManager::UnloadSceneAsync(listed);
        game->RunFrames(2);
    }
}

// The handle is a fallback for an empty wParam. A caller that passes its own value gets it back
// and has to look the scene up itself, as the last check does.
TEST_F(LibrarySceneTest, AGivenWParamIsPassedOnInsteadOfTheHandle) {
    const Var given = Var::Box(42);
    EXPECT_TRUE(Library::LoadScene(SceneLevel::Main, Callback(&Complete), given));
    ASSERT_TRUE(RunUntilCompleted());
    EXPECT_EQ(completions[0].wParam, given);
    EXPECT_TRUE(completions[0].lParam.IsEmpty());
    EXPECT_TRUE(Library::IsScene(SceneLevel::Main));
}

// Contrasts with the refusal above: without a callback, true is returned when a load was actually
// started.
TEST_F(LibrarySceneTest, LoadingWithoutACallbackStillLoads) {
    EXPECT_TRUE(Library::LoadScene(std::string("Menu")));
    game->RunFrames(2);
    EXPECT_TRUE(Library::IsScene(std::string("Menu")));
    EXPECT_TRUE(start.isLoaded());
}

// Requests are not merged. A scene still loading does not count as loaded, so the second request
// adds another copy, giving three scenes with Start. Both callbacks run, one for each request.
TEST_F(LibrarySceneTest, ASceneStillLoadingIsLoadedASecondTime) {
    EXPECT_TRUE(Library::LoadScene(std::string("Menu"), Callback(&Complete)));
    EXPECT_TRUE(Library::LoadScene(std::string("Menu"), Callback(&Complete)));
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    const Scene firstMenu = SceneManager::GetSceneAt(1);
    ASSERT_TRUE(RunUntilCompleted(2));
    game->RunFrames(2);
    ASSERT_EQ(completions.size(), 2u);
    // Each completion gets the scene found right after its request: the first copy.
    for (const Completion& completion : completions) EXPECT_EQ(completion.wParam.As<Scene>(), firstMenu);
    EXPECT_EQ(SceneManager::sceneCount(), 3);
}

// Covers unloading by handle, with and without a wParam, and by level. Unlike loading, an empty
// wParam stays empty here, since the scene it could have named no longer exists.
TEST_F(LibrarySceneTest, UnloadingALoadedSceneReportsOnceItIsGone) {
    const Var extra = Var::Box(3), given = Var::Box(std::string("w"));
    const struct {
        const char* label;
        std::function<void(Scene)> unload;
        Var wParam;
    } ways[] = {
        {"by handle", [&](Scene scene) { Library::UnloadScene(scene, Callback(&Complete), Var(), extra); }, Var()},
        {"by handle with wParam",
         [&](Scene scene) { Library::UnloadScene(scene, Callback(&Complete), given, extra); }, given},
        {"by level", [&](Scene) { Library::UnloadScene(SceneLevel::MainUI, Callback(&Complete), Var(), extra); },
         Var()},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.label);
        completions.clear();
        // Each way unloads a scene, so Menu is opened anew for every pass. The entry that unloads
        // by level ignores the handle it is given.
        const Scene menu = Open("Menu");
        way.unload(menu);
        EXPECT_TRUE(completions.empty()) << "never inside the request";
        ASSERT_TRUE(RunUntilCompleted());
        game->RunFrames(2);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].openScenes, 1) << "the scene is gone when the completion runs";
        EXPECT_EQ(completions[0].wParam, way.wParam) << "passed on unchanged; no handle is put in for an unload";
        EXPECT_EQ(completions[0].lParam, extra);
        EXPECT_FALSE(Library::GetScene(std::string("Menu")).IsValid());
    }
}

TEST_F(LibrarySceneTest, UnloadingALoadedSceneWithoutACallbackJustUnloads) {
    const Scene menu = Open("Menu");
    Library::UnloadScene(menu);
    game->RunFrames(2);
    // Validity is tested first, so the loaded state is read only from a handle that is still
    // valid; either answer counts as unloaded.
    EXPECT_FALSE(menu.IsValid() && menu.isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// A handle with nothing loaded behind it needs no unloading, so the callback runs inside the call
// with both arguments unchanged. This holds for an empty handle and for a scene whose load is
// still running.
TEST_F(LibrarySceneTest, UnloadingByHandleASceneThatIsNotLoadedCompletesAtOnce) {
    const Var w = Var::Box(1), l = Var::Box(2);
    Library::UnloadScene(Scene(), Callback(&Complete), w, l);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].wParam, w);
    EXPECT_EQ(completions[0].lParam, l);

    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    const Scene loading = SceneManager::GetSceneAt(1);
    Library::UnloadScene(loading, Callback(&Complete), w, l);
    EXPECT_EQ(completions.size(), 2u);
    // The frames let the pending load finish. The count stays at 2, so neither the unload request
    // nor the finished load causes another callback.
    game->RunFrames(3);
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_TRUE(loading.isLoaded()) << "a scene still loading is left to load";
}

// The level overload behaves differently from the handle overload here: for a scene that is not
// open, or is still loading, it does nothing, so a caller must not wait for its callback.
TEST_F(LibrarySceneTest, UnloadingByLevelASceneThatIsNotLoadedNeverCallsBack) {
    Library::UnloadScene(SceneLevel::Main, Callback(&Complete), Var::Box(1), Var::Box(2));
    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    Library::UnloadScene(SceneLevel::MainUI, Callback(&Complete));
    game->RunFrames(3);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(Library::IsScene(SceneLevel::MainUI));
}

// Reuses the scene fixture but declines the application object through the hook that SetUp calls,
// so IsStartup() stays false.
class LibrarySceneWithoutApplicationTest : public LibrarySceneTest {
protected:
    bool WithApplication() override { return false; }
};

// Without the application object the unload still takes place, but its callback is never run,
// whether the scene is given by handle or by level. Callbacks that fire inside the call do not
// depend on that object, as the last check shows.
TEST_F(LibrarySceneWithoutApplicationTest, ALoadedSceneIsUnloadedWithoutACompletion) {
    ASSERT_FALSE(ApplicationBehaviourBase::IsStartup());
    Scene menu = Open("Menu");
    Library::UnloadScene(menu, Callback(&Complete), Var::Box(1));
    game->RunFrames(3);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    Open("Menu");
    Library::UnloadScene(SceneLevel::MainUI, Callback(&Complete));
    game->RunFrames(3);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(completions.empty());

    // A scene that is not loaded still completes at once.
    Library::UnloadScene(Scene(), Callback(&Complete));
    EXPECT_EQ(completions.size(), 1u);
}

// Requests for a scene that is still loading, or for an empty handle, are dropped and the current
// active scene stays.
TEST_F(LibrarySceneTest, ActiveSceneSwitchesOnlyToALoadedScene) {
    const Scene menu = Open("Menu");
    Library::ActiveScene(menu);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    Library::ActiveScene(SceneLevel::Startup);
    EXPECT_EQ(SceneManager::GetActiveScene(), start);

    SceneManager::LoadSceneAsync("Play", LoadSceneMode::Additive);
    // Start and Menu take indices 0 and 1, so the scene just requested is at 2.
    const Scene loading = SceneManager::GetSceneAt(2);
    Library::ActiveScene(loading);
    Library::ActiveScene(SceneLevel::Main);
    Library::ActiveScene(Scene());
    EXPECT_EQ(SceneManager::GetActiveScene(), start);
    // Play finishes loading during this frame. Start must still be active, which shows that the
    // earlier requests were not kept for later.
    game->RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene(), start);
}

// A handle, a level or text in wParam decides the matter, even if the text names no open scene:
// "Nowhere" with "Play" in lParam leaves Start active. lParam is consulted when wParam is empty or
// holds another type, such as the plain number 1, which does not count as a level.
TEST_F(LibrarySceneTest, funcActiveSceneTakesAHandleALevelOrANameInThatOrder) {
    const Scene menu = Open("Menu");
    const Scene play = Open("Play");
    const Var none;
    const struct {
        const char* label;
        Var wParam;
        Var lParam;
        Scene expected;
    } cases[] = {
        {"a handle", Var::Box(menu), none, menu},
        {"a level", Var::Box(SceneLevel::Main), none, play},
        {"a name", Var::Box(std::string("Menu")), none, menu},
        {"a name in lParam", none, Var::Box(std::string("Play")), play},
        {"a handle before lParam", Var::Box(menu), Var::Box(std::string("Play")), menu},
        {"a name in wParam before lParam", Var::Box(std::string("Nowhere")), Var::Box(std::string("Play")), start},
        {"another kind in wParam, lParam used", Var::Box(1), Var::Box(std::string("Play")), play},
        {"another kind in wParam only", Var::Box(1), none, start},
        {"empty text in lParam", none, Var::Box(std::string()), start},
        {"nothing at all", none, none, start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Start is made active again before each row, so a row that expects no change cannot pass
        // or fail because of the one before it.
        ASSERT_TRUE(SceneManager::SetActiveScene(start));
        Library::funcActiveScene(c.wParam, c.lParam);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), c.expected.name());
    }
}

}  // namespace
