/*
 * Builds a small figure by hand, attaches the roulette component to it and checks the board text,
 * the outline width, the grey look, the breaking and the ragdoll. Each test starts from the same
 * SetUp, which creates the parts first, attaches the component, fills its fields and runs one
 * frame. The tests then call the component's methods directly and read the effect back from the
 * parts, found by name with hidden ones included.
 */
#include "meta/outcome/FinishRouletteHumanoid.h"

#include "framework/components/Ungrayscale.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/targets/RagdollJoint.h"
#include "stage/targets/UncharacterItem.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>

#include <string>

namespace {

// A figure made by hand: a skinned body with its outline width, a worn item, a kept
// badge under a marker, a blood effect, its board, an intact part with its broken
// piece, and two ragdoll parts of which the lower links to the upper.
class FinishRouletteHumanoidTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        figureObject = &GameObject::Create("Figure");
        // The body has the one skinned renderer and the one outline width above zero, so both its
        // name and the 4.5 tell which renderer the component picked.
        Part("Body", figureObject.Get()).AddComponent<SkinnedMeshRenderer>().SetMaterials({Dressed(4.5f)});
        GameObject& hat = Part("Hat", figureObject.Get());
        hat.AddComponent<UncharacterItem>();
        MeshOf(hat);
        GameObject& badgeHolder = Part("BadgeHolder", figureObject.Get());
        badgeHolder.AddComponent<Ungrayscale>();
        // The badge itself carries no marker, only its parent does, so the grey test also covers
        // an exemption that reaches down to children.
        MeshOf(Part("Badge", &badgeHolder));
        GameObject& blood = Part("Blood", figureObject.Get());
        blood.AddComponent<ParticleSystem>();
        MeshOf(blood);
        GameObject& board = Part("Board", figureObject.Get());
        board.AddComponent<Text>();
        GameObject& broken = Part("Broken", figureObject.Get());
        MeshOf(Part("Torso", &broken));
        GameObject& piece = Part("PieceTorso", &broken);
        MeshOf(piece);
        // Starts hidden, so finding it active after Broken() proves that the call showed it.
        piece.SetActive(false);
        upper = &Part("Upper", figureObject.Get()).AddComponent<RagdollJoint>();
        lower = &Part("Lower", &upper->gameObject()).AddComponent<RagdollJoint>();

        // The component comes last and gets its fields before the first frame, because the board
        // text and the outlined renderer must be ready after that frame without any further call.
        figure = &figureObject->AddComponent<FinishRouletteHumanoid>();
        figure->m_board = &board;
        figure->m_broken = &broken;
        figure->fMuliple = 1.5f;
        game->RunFrames(1);
    }
    static GameObject& Part(const std::string& name, GameObject* parent) {
        GameObject& part = GameObject::Create(name);
        part.transform().SetParent(&parent->transform(), false);
        return part;
    }
    static Ref<Material> Dressed(float outline) {
        Material* material = Material::Create("Toon/Outline", "Dressed");
        material->color = Color{0.8f, 0.3f, 0.2f, 1.0f};
        material->SetFloat("_Outline", outline);
        return material;
    }
    static void MeshOf(GameObject& part) {
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.mesh = MeshKind::Box;
        renderer.SetMaterials({Dressed(0.0f)});
    }
    // Hidden parts are searched too, as PieceTorso is inactive until the figure breaks. A missing
    // part gives "(none)", which fails a row that expects grey.
    std::string ShaderOf(const std::string& name) const {
        for (Renderer* renderer : figure->GetComponentsInChildren<Renderer>(true))
            if (renderer->gameObject().name == name) return renderer->material()->shader;
        return "(none)";
    }
    float Outline() const { return figure->m_renderer->material()->GetFloat("_Outline"); }
    // Throws for an unknown name because it returns a reference and has no null to give back.
    GameObject& Named(const std::string& name) const {
        for (const ::Transform* each : figure->GetComponentsInChildren<::Transform>(true))
            if (each->gameObject().name == name) return each->gameObject();
        throw std::runtime_error("no part " + name);
    }

    Ref<GameObject> figureObject;
    FinishRouletteHumanoid* figure = nullptr;
    RagdollJoint* upper = nullptr;
    RagdollJoint* lower = nullptr;
};

// Unfocus() sets the material's own width to 0, so the 4.5 that Focus() brings back has to be kept
// outside the material, as defaultOutlineWidth is.
TEST_F(FinishRouletteHumanoidTest, TheBoardShowsTheMultiplierAndTheOutlineTakesTheMaterialsWidth) {
    EXPECT_EQ(figure->m_board->GetComponent<Text>()->text, "x1.5");
    ASSERT_NE(figure->m_renderer.Get(), nullptr) << "the skinned body is the outlined renderer";
    EXPECT_EQ(figure->m_renderer->gameObject().name, "Body");
    EXPECT_FLOAT_EQ(figure->defaultOutlineWidth, 4.5f);
    EXPECT_FLOAT_EQ(Outline(), 4.5f) << "outlined until the pin has passed";
    figure->Unfocus();
    EXPECT_FLOAT_EQ(Outline(), 0.0f);
    figure->Focus();
    EXPECT_FLOAT_EQ(Outline(), 4.5f);
}

TEST_F(FinishRouletteHumanoidTest, GreyLeavesMarkedItemsAndParticlesTheirOwnLook) {
    figure->Grayscale();
    struct Row {
        const char* part;
        bool grey;
    };
    // Each exempt part has its own reason: the hat carries UncharacterItem, the badge sits under
    // Ungrayscale and the blood has a ParticleSystem. PieceTorso must turn grey while still
    // hidden, so that it already matches when it is shown.
    for (const Row row : {Row{"Body", true}, Row{"Torso", true}, Row{"PieceTorso", true}, Row{"Hat", false},
                          Row{"Badge", false}, Row{"Blood", false}}) {
        SCOPED_TRACE(row.part);
        EXPECT_EQ(ShaderOf(row.part) == "Mobile/Grayscale", row.grey);
    }
}

TEST_F(FinishRouletteHumanoidTest, BrokenHidesTheIntactPartsAndThrowsThePieces) {
    figure->Broken();
    EXPECT_FALSE(Named("Torso").activeSelf());
    EXPECT_EQ(Named("Torso").GetComponent<Rigidbody>(), nullptr) << "a hidden part is not thrown";
    GameObject& piece = Named("PieceTorso");
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_NE(piece.GetComponent<Collider>(), nullptr);
    Rigidbody* body = piece.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    const Vector3 velocity = body->velocity();
    // The throw is checked as a range on each axis: (-7, 2, 9) passes, (0, 4, 0) fails on y. No
    // frame runs after Broken(), so this is the starting velocity, before physics can change it.
    EXPECT_LE(std::abs(velocity.x), 10.0f);
    EXPECT_LE(std::abs(velocity.y), 3.0f);
    EXPECT_LE(std::abs(velocity.z), 10.0f);
}

TEST_F(FinishRouletteHumanoidTest, TheRagdollJoinsEachPartToItsLinkInTwoPasses) {
    // The upper part comes first and links to the lower one, which has no body yet at
    // that moment: only the second pass can join it.
    upper->m_connect = lower;
    // The link back makes the pair mutual, so whichever part is visited first, its partner has no
    // body yet.
    lower->m_connect = upper;
    figure->Ragdoll();
    for (RagdollJoint* part : {upper, lower}) {
        SCOPED_TRACE(part->gameObject().name);
        EXPECT_NE(part->GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(part->GetComponent<CharacterJoint>(), nullptr);
        // Two nulls would compare equal here, but the loop also expects a body on both parts, so a
        // joint to nothing still fails the test.
        EXPECT_EQ(part->GetComponent<CharacterJoint>()->connectedBody.Get(),
                  part->m_connect->GetComponent<Rigidbody>());
    }
    // A second call adds nothing: every part already has its joint.
    const size_t joints = figure->GetComponentsInChildren<CharacterJoint>().size();
    figure->Ragdoll();
    EXPECT_EQ(figure->GetComponentsInChildren<CharacterJoint>().size(), joints);
}

TEST_F(FinishRouletteHumanoidTest, TheBoardReadsTheMultiplierWithOneDecimalAtLeast) {
    // Whole multipliers keep their decimal: 2 reads "x2.0", not "x2".
    EXPECT_EQ(FinishRouletteHumanoid::MultipleText(2.0f), "x2.0");
    EXPECT_EQ(FinishRouletteHumanoid::MultipleText(3.0f), "x3.0");
    EXPECT_EQ(FinishRouletteHumanoid::MultipleText(1.5f), "x1.5");
}

}  // namespace
