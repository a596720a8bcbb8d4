/*
 * Moves the camp's character with simulated touches and checks where it stands, how it is
 * animated, what it carries on its back and how the camp camera follows it. Each test enters the
 * camp through Visit and then reads the character through the controller. Stored position, skin,
 * current rifle and coin reserve are set before Visit, because they are taken up on arrival. Tests
 * that visit repeatedly call Leave in between, which also stores the character's position.
 */
#include "modes/camp/CampPlayerController.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/CAssets.h"
#include "framework/services/ABTest.h"
#include "meta/economy/MetaCoin.h"
#include "modes/camp/CampCamera.h"
#include "modes/camp/CampCharacterBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "stage/weapons/WeaponBehaviour.h"

#include "tests/modes/camp/CampVisit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CampPlayerControllerTest : public CampVisitTest {
protected:
    // EXPECT is used because ASSERT would need a void function. The reference belongs to the
    // current visit, so the tests fetch it again after each Visit.
    [[nodiscard]] static CampCharacterBehaviour& Character() {
        CampPlayerController* controller = CampPlayerController::Get();
        EXPECT_NE(controller, nullptr);
        EXPECT_NE(controller->Character(), nullptr);
        return *controller->Character();
    }
    [[nodiscard]] static Vector3 Position() { return Character().GetPosition(); }
    // Gives an empty name when there is no animator, so a comparison with a state name fails
    // cleanly.
    [[nodiscard]] static std::string State() {
        ::Animator* animator = Character().Animator()->Animator();
        return animator ? animator->GetCurrentAnimatorStateInfo().name : std::string();
    }
};

TEST_F(CampPlayerControllerTest, TheCharacterStartsWhereItWasLeftUnlessThatIsInAClosedArea) {
    // The lock of Area02 closes the box x -22..22, z 23..43 until five stages are cleared;
    // the character's capsule reaches 0.8 around its position.
    struct Row {
        const char* name;
        bool stored;
        float x, z;
        int cleared;
        bool revealed;
        Vector3 expected;
    };
    // The reach of 0.8 decides the two rows at the border: 22.1 + 0.8 = 22.9 stays short of 23 and
    // the place is kept, while 22.3 + 0.8 = 23.1 touches the closed box and the character starts
    // at the origin.
    const Row rows[] = {
        {"a first visit starts at the origin", false, 0, 0, 3, false, {0, 0, 0}},
        {"a place in the open area is kept", true, 5, 10, 3, false, {5, 0, 10}},
        {"just short of the closed area", true, 0, 22.1f, 3, false, {0, 0, 22.1f}},
        {"touching the closed area", true, 0, 22.3f, 3, false, {0, 0, 0}},
        {"inside the closed area", true, 4, 33, 3, false, {0, 0, 0}},
        {"inside the area once it is open", true, 4, 33, 6, true, {4, 0, 33}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's Leave has stored a position. Without this, the first-visit case would
        // depend on being the first row.
        PlayerPrefs::DeleteAll();
        if (row.stored) {
            PlayerPrefs::SetFloat("Camp.Character.Position.x", row.x);
            PlayerPrefs::SetFloat("Camp.Character.Position.z", row.z);
        }
        if (row.revealed) PlayerPrefs::SetInt("Camp.Area.Unlock.Lock_Area02", 1);
        Visit(row.cleared);
        const Vector3 at = Position();
        EXPECT_NEAR(at.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, row.expected.y, 1e-4f);
        EXPECT_NEAR(at.z, row.expected.z, 1e-4f);
        // Leaving stores the corrected place: the character left at (4, 33) in the closed area is
        // written back as (0, 0).
        Leave();
        EXPECT_NEAR(PlayerPrefs::GetFloat("Camp.Character.Position.x"), row.expected.x, 1e-4f) << "stored on leaving";
        EXPECT_NEAR(PlayerPrefs::GetFloat("Camp.Character.Position.z"), row.expected.z, 1e-4f);
    }
}

TEST_F(CampPlayerControllerTest, ADragBeyondThreePixelsWalksTheCharacterAndLiftingStopsIt) {
    Visit(0);
    // On the default 1080 x 1920 screen the scale is 1024 / 1080, so a pixel of drag is
    // 5 x 1080 / 1024 units of the walk target from the world's origin.
    const float k = 5.0f * 1080.0f / 1024.0f;
    // The screen's y becomes the world's z. With k at about 5.27, 100 px to the right gives x of
    // about 527, and 20 px down gives z of about -105.
    const Vector3 target = CampPlayerController::DragTarget(Vector2(100.0f, -20.0f));
    EXPECT_NEAR(target.x, 100.0f * k, 1e-2f);
    EXPECT_FLOAT_EQ(target.y, 0.0f);
    EXPECT_NEAR(target.z, -20.0f * k, 1e-2f);

    struct Row {
        Vector2 drag;
        bool walks;
    };
    // The limit applies to the length of the drag, not to one axis: (2.1, 2.1) is 2.97 px and does
    // nothing, while (3, 1) is 3.16 px and walks.
    const Row rows[] = {
        {{3, 0}, false}, {{0, -3}, false}, {{2.1f, 2.1f}, false},   // 3 px or less
        {{3.1f, 0}, true}, {{3, 1}, true},  {{-2.2f, 2.2f}, true},   // just beyond
        {{0, 80}, true},
    };
    const Vector2 from(540.0f, 700.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.drag.x << ", " << row.drag.y);
        CampCharacterBehaviour& character = Character();
        // Walk targets are measured from the origin and the row before may have moved the
        // character. The direction check below also reads its position as the way it has gone.
        character.gameObject().transform().SetPosition(Vector3(0.0f));
        // The finger goes down in a frame of its own, so that the move after it counts as a drag
        // from this point.
        game->input.TouchDown(0, from);
        game->RunFrames(1);
        game->input.TouchMove(0, from + row.drag);
        game->RunFrames(1);
        // The character's component is enabled only while it walks, so this flag tells walking
        // from standing.
        EXPECT_EQ(character.enabled(), row.walks);
        EXPECT_FLOAT_EQ(CampPlayerController::Get()->structure_buy_delay, CampPlayerController::fHoldDelay)
            << "paying waits while the finger is down, walking or not";
        if (row.walks) {
            const Vector3 expected = CampPlayerController::DragTarget(row.drag);
            EXPECT_NEAR(character.vMove.x, expected.x, 1e-3f);
            EXPECT_NEAR(character.vMove.z, expected.z, 1e-3f);
            EXPECT_TRUE(character.Animator()->GetBool("Run"));
            const Vector3 at = Position();
            // A positive dot product means less than 90 degrees between the way walked and the
            // drag, with world z paired to screen y.
            EXPECT_GT(glm::dot(Vector2(at.x, at.z), row.drag), 0.0f) << "it heads the drag's way";
        }
        game->input.TouchUp(0, from + row.drag);
        game->RunFrames(2);
        EXPECT_FALSE(character.enabled()) << "lifting the finger stops it";
        EXPECT_FALSE(character.Animator()->GetBool("Run"));
        EXPECT_EQ(State(), "Idle");
    }
}

TEST_F(CampPlayerControllerTest, TheCharacterWalksThirtySixUnitsASecondAndStopsOnArrival) {
    Visit(0);
    CampCharacterBehaviour& character = Character();
    // A drag straight down the screen, held: the walk target lies down the z axis.
    const Vector2 from(540.0f, 700.0f);
    // The goal lies at z of about -42.2, which takes about 1.17 seconds at 36 units a second.
    // After half a second the character is still on its way, 18 units on; the further second is
    // more than it needs.
    const Vector3 goal = CampPlayerController::DragTarget(Vector2(0.0f, -8.0f));
    game->input.TouchDown(0, from);
    game->RunFrames(1);
    game->input.TouchMove(0, from + Vector2(0.0f, -8.0f));
    game->RunFrames(1);
    // Read after the drag's frame, in which the walk may already have begun, so that the half
    // second measures only the frames that follow.
    const float start = Position().z;
    game->RunSeconds(0.5f);
    EXPECT_NEAR(Position().z - start, -18.0f, 0.8f);
    EXPECT_TRUE(character.enabled());
    EXPECT_EQ(State(), "Run");
    game->RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Position().z, goal.z) << "lands on the point, the finger still down";
    EXPECT_FALSE(character.enabled());
    EXPECT_EQ(State(), "Idle");
    // It turned to face the way it walked (-z).
    const Vector3 forward = character.gameObject().transform().forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    game->input.TouchUp(0, from + Vector2(0.0f, -8.0f));
    game->RunFrames(1);

    // The camp camera's rig follows it.
    CampCamera* camera = CampCamera::GetCampCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().transform().position(), Position());
}

TEST_F(CampPlayerControllerTest, AFocusLooksAtAPointAndComesBack) {
    Visit(0);
    CampCamera* camera = CampCamera::GetCampCamera();
    ASSERT_NE(camera, nullptr);
    camera->Focus(Vector3(10.0f, 0.0f, 10.0f));
    // Following is switched off during the focus; otherwise it would pull the rig back to the
    // character.
    EXPECT_FALSE(camera->enabled());
    game->RunSeconds(0.6f);
    EXPECT_NEAR(camera->gameObject().transform().position().x, 10.0f, 1e-3f);
    game->RunSeconds(1.2f);
    EXPECT_TRUE(camera->enabled());
    // The component is on again but needs a frame to put the rig exactly on the character, which
    // the next line compares without tolerance.
    game->RunFrames(1);
    EXPECT_EQ(camera->gameObject().transform().position(), Position());
}

TEST_F(CampPlayerControllerTest, TheReservedCampCoinsFlyInOnArrivalOnlyUnderCampCoins) {
    for (const bool metaCoin : {false, true}) {
        SCOPED_TRACE(metaCoin);
        ABTest::MetaCoin = metaCoin;
        // Empties the balance, so that what is there afterwards can only be the reserve of 12.
        MetaCoin::Out(MetaCoin::Get());
        MetaCoin::nReserve = 12;
        Visit(0);
        game->RunSeconds(3.0f);
        // The coins are in one place or the other: moved to the balance with the switch on, still
        // reserved with it off.
        EXPECT_EQ(MetaCoin::nReserve, metaCoin ? 0 : 12);
        EXPECT_EQ(MetaCoin::Get(), metaCoin ? 12 : 0);
        Leave();
    }
    // Both are static and outlive this test, so they are put back for the tests that follow.
    ABTest::MetaCoin = false;
    MetaCoin::nReserve = 0;
}

TEST_F(CampPlayerControllerTest, TheBackCarriesTheCurrentRifleOrThePistol) {
    CAssets* assets = ApplicationBehaviour::This->Assets.Get();
    ASSERT_NE(assets, nullptr);
    struct Row {
        const char* rifle;
        bool pistol;
    };
    for (const Row row : {Row{"Sniper_Rifle_2", false}, Row{"Pistol_1", true}}) {
        SCOPED_TRACE(row.rifle);
        ASSERT_NE(assets->Find(row.rifle), nullptr);
        assets->SetRifle(assets->Find(row.rifle));
        Visit(0);
        CampCharacterBehaviour& character = Character();
        ASSERT_FALSE(character.WeaponHelpers.empty());
        // rfind from position 0 asks whether the name starts with the rifle's id, so a suffix
        // after it is accepted.
        for (WeaponBehaviour* model : character.GetComponentsInChildren<WeaponBehaviour>(true))
            EXPECT_EQ(model->gameObject().name.rfind(row.rifle, 0), 0u) << "every model is the current rifle's";
        // With Sniper_Rifle_2 the pistol helpers are off and the others on; with Pistol_1 it is
        // the other way round. A hand helper is off in both cases.
        for (const Ref<WeaponHelper>& helper : character.WeaponHelpers) {
            const bool hand = dynamic_cast<HandHelper*>(helper.Get()) != nullptr;
            const bool pistol = dynamic_cast<PistolHelper*>(helper.Get()) != nullptr;
            EXPECT_EQ(helper->gameObject().activeSelf(), !hand && pistol == row.pistol) << helper->gameObject().name;
        }
        Leave();
    }
}

TEST_F(CampPlayerControllerTest, AStoredSkinWithoutABodyKeepsTheBodyAndSaysSo) {
    PlayerPrefs::SetString("Character", "NoSuchSkin");
    Visit(0);
    CampCharacterBehaviour& character = Character();
    ::Animator* body = character.Animator()->Animator();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject().name, "Body");
    EXPECT_TRUE(game->log.Contains("Character/NoSuchSkin"));
    // Called with the unknown skin still stored: the animator must be the same object as before,
    // with its controller still set.
    CampPlayerController::Get()->OnChange();
    game->RunFrames(1);
    EXPECT_EQ(character.Animator()->Animator(), body);
    EXPECT_NE(body->runtimeAnimatorController(), nullptr);
}

}  // namespace
