/*
 * Checks how renderers share and copy materials, what bounds they report and how a scene file
 * fills them. Slots start out holding shared materials; reading one through material() or
 * materials() swaps in a copy that belongs to the renderer, while sharedMaterial() reads the slot
 * without copying. Most material tests therefore compare pointers before and after such reads, and
 * the order of the reads matters. A table of shapes covers the bounds, and the last test loads a
 * scene that combines renderers, outlines and effects.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshOutline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class RendererTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("render"); }

    // Repeated loads answer the same object, so tests can compare these pointers with what a slot
    // holds.
    Material* Red() { return Resources::Load<Material>("Materials/Red"); }
    Material* Glass() { return Resources::Load<Material>("Materials/Glass"); }

    // Puts the materials into the slots as they are. Nothing is copied until a test reads through
    // material() or materials().
    MeshRenderer& MakeRenderer(const std::string& name, std::vector<Ref<Material>> shared) {
        auto& renderer = GameObject::Create(name).AddComponent<MeshRenderer>();
        renderer.sharedMaterials = std::move(shared);
        return renderer;
    }
};

TEST_F(RendererTest, ReadingItsMaterialCopiesTheSharedOneOnce) {
    Material* red = Red();
    ASSERT_NE(red, nullptr);
    MeshRenderer& first = MakeRenderer("First", {red});
    MeshRenderer& second = MakeRenderer("Second", {red});

    // The first read makes the copy and stores it in the slot, which is why sharedMaterial()
    // answers the copy from here on.
    Material* own = first.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, red) << "the renderer's own material is a copy";
    EXPECT_EQ(own->name, "Red (Instance)");
    EXPECT_EQ(own->shader, "Standard");
    EXPECT_EQ(own->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(first.material(), own) << "a second read answers the same copy";
    EXPECT_EQ(first.sharedMaterial(), own) << "the copy now sits in the slot";

    own->SetColor("_Color", Color{0, 1, 0, 1});
    EXPECT_EQ(red->color, (Color{1, 0, 0, 1})) << "the content's material is untouched";
    // The second renderer is checked through sharedMaterial() first, since reading its material()
    // would replace the shared one in its slot.
    EXPECT_EQ(second.sharedMaterial(), red);
    EXPECT_NE(second.material(), own) << "each renderer copies for itself";
}

TEST_F(RendererTest, ChangingASharedMaterialReachesEveryRendererUsingIt) {
    Material* red = Red();
    MeshRenderer& first = MakeRenderer("First", {red});
    MeshRenderer& second = MakeRenderer("Second", {red});
    // Writing through sharedMaterial() makes no copy, so the change lands in the one material both
    // renderers hold.
    first.sharedMaterial()->SetFloat("_Glossiness", 0.5f);
    EXPECT_FLOAT_EQ(second.sharedMaterial()->GetFloat("_Glossiness"), 0.5f);
    EXPECT_FLOAT_EQ(second.material()->GetFloat("_Glossiness"), 0.5f) << "the copy takes every property";
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopyAndEmptySlotsStayEmpty) {
    Material* red = Red();
    Material* glass = Glass();
    // The gap in the middle has to survive: slots keep their positions, so the third material
    // stays at index 2.
    MeshRenderer& renderer = MakeRenderer("Multi", {red, nullptr, glass});
    const std::vector<Material*> own = renderer.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], red);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], glass);
    EXPECT_EQ(own[2]->shader, "Transparent");
    EXPECT_EQ(renderer.materials(), own) << "read again: the same copies";
    // The single read and the list read use the same copies, with material() answering the first
    // slot.
    EXPECT_EQ(renderer.material(), own[0]);
}

TEST_F(RendererTest, AMaterialPutIntoASlotIsCopiedOnTheNextRead) {
    Material* red = Red();
    MeshRenderer& renderer = MakeRenderer("Swap", {});
    EXPECT_EQ(renderer.material(), nullptr) << "no slot, no material";
    // Assigning a material stores it uncopied and makes the first slot if there was none. The copy
    // waits for the next read.
    renderer.SetMaterial(red);
    EXPECT_EQ(renderer.sharedMaterial(), red);
    Material* own = renderer.material();
    EXPECT_NE(own, red);
    own->shader = "Dead";
    EXPECT_EQ(red->shader, "Standard");

    // The renderer already owned a copy in this slot. Putting in another material has to forget
    // that, or the next read would answer the old copy or hand out the shared one.
    renderer.SetSharedMaterial(Glass());
    EXPECT_EQ(renderer.sharedMaterials.size(), 1u);
    EXPECT_NE(renderer.material(), own) << "a new shared material is copied afresh";
    EXPECT_EQ(renderer.material()->shader, "Transparent");
}

TEST_F(RendererTest, ACloneSharesItsOriginalsCopyUntilItReadsItsOwn) {
    Material* red = Red();
    MeshRenderer& original = MakeRenderer("Original", {red});
    Material* originalOwn = original.material();
    // The clone takes over the slot with the original's copy in it, but not the claim to own it.
    // Its first read therefore copies once more, and changing that leaves the original alone.
    GameObject* clone = GameObject::Instantiate(original.gameObject());
    ASSERT_NE(clone, nullptr);
    auto* copy = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), originalOwn);
    Material* cloneOwn = copy->material();
    EXPECT_NE(cloneOwn, originalOwn);
    cloneOwn->SetColor("_Color", Color{0, 0, 1, 1});
    EXPECT_EQ(originalOwn->color, (Color{1, 0, 0, 1}));
}

TEST_F(RendererTest, OwnCopiesLastAsLongAsARendererHoldsThem) {
    MeshRenderer& renderer = MakeRenderer("Holder", {Red()});
    Material* own = renderer.material();
    // The copy comes from no file, so the renderer's slot is what keeps it in use while unused
    // assets are unloaded.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(own->IsAlive());
    EXPECT_EQ(renderer.material(), own);
}

// One shape, its placement and the world-space box expected around it. Extents are half sizes,
// measured from the centre along the world axes.
struct BoundsCase {
    const char* name;
    MeshKind mesh;
    Vector3 position;
    Vector3 eulerDegrees;
    Vector3 scale;
    Vector3 wantCenter;
    Vector3 wantExtents;
};

// Turned rows show the box growing or swapping axes. The cylinder's half sizes (0.5, 1, 0.5)
// scaled by (2, 1, 1) give (1, 1, 0.5), and a quarter turn about y swaps x and z to (0.5, 1, 1).
// The box turned by 45 degrees reaches 0.5 * cos 45 + 0.5 * sin 45 = 0.7071 along x and z.
const BoundsCase boundsCases[] = {
    {"UnitBox", MeshKind::Box, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
    {"MovedScaledSphere", MeshKind::Sphere, {1, 2, 3}, {0, 0, 0}, {2, 4, 6}, {1, 2, 3}, {1, 2, 3}},
    {"CapsuleLaidOnItsSide", MeshKind::Capsule, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {1, 0.5f, 0.5f}},
    {"CylinderTurnedAQuarter", MeshKind::Cylinder, {0, 1, 0}, {0, 90, 0}, {2, 1, 1}, {0, 1, 0}, {0.5f, 1, 1}},
    {"PlaneIsFlat", MeshKind::Plane, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {5, 0, 5}},
    {"QuadStands", MeshKind::Quad, {0, 0, 0}, {0, 0, 0}, {3, 3, 3}, {0, 0, 0}, {1.5f, 1.5f, 0}},
    {"BoxTurned45Widens", MeshKind::Box, {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {0.7071068f, 0.5f, 0.7071068f}},
    {"MeshFileIsAUnitBox", MeshKind::File, {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {5, 0, 0}, {0.5f, 0.5f, 0.5f}},
    {"NoMeshIsAPoint", MeshKind::None, {5, 6, 7}, {0, 0, 0}, {9, 9, 9}, {5, 6, 7}, {0, 0, 0}},
};

void PrintTo(const BoundsCase& row, std::ostream* out) { *out << row.name; }

class RendererBounds : public EngineTest, public testing::WithParamInterface<BoundsCase> {};

TEST_P(RendererBounds, CoverTheMeshWhereTheTransformPutsIt) {
    const BoundsCase& row = GetParam();
    // The position sits on the parent, the turn and scale on the child, so bounds that ignored the
    // hierarchy would be centred wrongly in the moved rows.
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition(row.position);
    GameObject& object = GameObject::Create("Shape");
    object.transform().SetParent(&parent.transform(), false);
    object.transform().SetLocalEulerAngles(row.eulerDegrees);
    object.transform().localScale = row.scale;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = row.mesh;
    const Bounds got = renderer.bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(got.center[axis], row.wantCenter[axis], 1e-4f) << "centre axis " << axis;
        EXPECT_NEAR(got.extents[axis], row.wantExtents[axis], 1e-4f) << "extents axis " << axis;
    }
    // The corner is drawn in slightly to stay clear of rounding. Flat shapes and the empty mesh
    // have zero extents on some axes, so a point exactly on the border has to count as inside.
    EXPECT_TRUE(got.Contains(row.wantCenter + row.wantExtents * 0.999f)) << "a corner is inside";
    // The small step is added on all three axes, so even the box without any size has a point
    // outside it.
    EXPECT_FALSE(got.Contains(row.wantCenter + row.wantExtents + Vector3(0.01f))) << "beyond it is not";
}

INSTANTIATE_TEST_SUITE_P(Table, RendererBounds, testing::ValuesIn(boundsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, MeshesAreTheSameByPrimitiveOrByFile) {
    auto& a = GameObject::Create("A").AddComponent<SkinnedMeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<SkinnedMeshRenderer>();
    a.mesh = b.mesh = MeshKind::File;
    a.meshFile = "Models/Soldier";
    b.meshFile = "models/SOLDIER";
    EXPECT_TRUE(a.SharesMeshWith(b)) << "resource paths compare case-insensitively";
    b.meshFile = "Models/Officer";
    EXPECT_FALSE(a.SharesMeshWith(b));
    // The file names still differ here, Soldier against Officer, so equality can come from the
    // primitive alone.
    a.mesh = b.mesh = MeshKind::Sphere;
    EXPECT_TRUE(a.SharesMeshWith(b)) << "a primitive ignores the file name";
    b.mesh = MeshKind::Box;
    EXPECT_FALSE(a.SharesMeshWith(b));
}

TEST_F(RendererTest, ASceneOfRenderersEffectsAndOutlinesLoadsWithoutAWarning) {
    ASSERT_TRUE(game->engine().LoadFirstScene());
    game->RunFrames(1);
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);

    const auto* crate = GameObject::Find("Crate")->GetComponent<Renderer>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->mesh, MeshKind::Box);
    ASSERT_EQ(crate->sharedMaterials.size(), 2u);
    // Compares pointers: the scene's slots hold the very materials that a load by path answers.
    EXPECT_EQ(crate->sharedMaterials[0].Get(), Red());
    EXPECT_EQ(crate->sharedMaterials[1].Get(), Glass());
    // An unscaled box reaches 0.5 from its centre, so 1 shows that the loaded transform enters the
    // bounds.
    EXPECT_NEAR(crate->bounds().extents.x, 1.0f, 1e-5f);

    const auto* barrel = GameObject::Find("Barrel")->GetComponent<MeshRenderer>();
    EXPECT_EQ(barrel->mesh, MeshKind::Cylinder);
    EXPECT_FALSE(barrel->enabled());
    EXPECT_EQ(barrel->sharedMaterial(), Red()) << "\"material\" gives one shared slot";
    EXPECT_EQ(barrel->sharedMaterials.size(), 1u);

    GameObject* body = GameObject::Find("Body");
    const auto* skin = body->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->meshFile, "Models/Soldier");
    // A lookup by the base type has to find the derived component, and as the same object.
    EXPECT_EQ(body->GetComponent<Renderer>(), skin) << "found as a renderer by its base";
    const auto* outline = body->GetComponent<MeshOutline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(outline->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(outline->width, 4.0f);
    EXPECT_EQ(outline->mode, OutlineMode::Hidden);

    const auto* smoke = GameObject::Find("Smoke")->GetComponent<ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    EXPECT_FLOAT_EQ(smoke->duration, 1.5f);
    EXPECT_FALSE(smoke->loop);
    EXPECT_TRUE(smoke->isPlaying()) << "plays on awake";
    EXPECT_FALSE(GameObject::Find("Sparks")->GetComponent<ParticleSystem>()->isPlaying());
}

}  // namespace
