/*
 * Checks the player's rig: how many bullets and how much health it starts with, what a shot, a hit
 * or a reload does to them, where it sits under the camera and which weapon it holds. A test
 * usually sets the variant flags or stored values first, then adds a stage controller that counts
 * failures, then a rig, and reads the outcome through the static queries of PlayerBehaviour. Those
 * queries find the rig and stage of the moment, so the table tests that make both destroy both
 * before the next row.
 */
#include "stage/player/PlayerBehaviour.h"

#include "framework/data/tagAsset.h"
#include "framework/services/ABTest.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/WildBalanceController.h"
#include "stage/weapons/Rotation.h"
#include "stage/weapons/ScopeBehaviour.h"
#include "stage/weapons/ScopeEquipPoint.h"
#include "stage/weapons/WeaponBehaviour.h"
#include "tests/framework/data/TestAssets.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Challenge and Minigame are a plain stage with a flag set, while HardLevel and Tournament are
// controller classes of their own.
enum class Kind { Normal, Challenge, Minigame, HardLevel, Tournament };

// Stage controllers of each kind that count their failures instead of opening views.
template <class Base>
class CountingStage : public Base {
public:
    int fails = 0;
    // These flags replace the base's own answers to the kind questions. MakeStage sets them only
    // on plain stages, so hard level and tournament stages answer false to both.
    bool minigame = false;
    bool challenge = false;
    void Failed() override { ++fails; }
    bool IsMinigame() override { return minigame; }
    bool IsChallenge() override { return challenge; }
};

// Each base gives an unrelated class with its own counter, so the cast is tried for one after the
// other. Without a stage all casts give null and the result is 0.
int Fails() {
    StageBehaviour* stage = StageBehaviour::Get();
    if (auto* plain = dynamic_cast<CountingStage<StageBehaviour>*>(stage)) return plain->fails;
    if (auto* hard = dynamic_cast<CountingStage<HardLevelBehaviour>*>(stage)) return hard->fails;
    if (auto* tournament = dynamic_cast<CountingStage<TournamentBehaviour>*>(stage)) return tournament->fails;
    return 0;
}

class PlayerBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("weapons"); }

    static void MakeStage(Kind kind) {
        GameObject& object = GameObject::Create("Stage");
        switch (kind) {
            case Kind::Normal: object.AddComponent<CountingStage<StageBehaviour>>(); break;
            // The flag is set once AddComponent has returned, so the stage still counts as a
            // normal one while it is being added. The rig has to be made after this.
            case Kind::Challenge: object.AddComponent<CountingStage<StageBehaviour>>().challenge = true; break;
            case Kind::Minigame: object.AddComponent<CountingStage<StageBehaviour>>().minigame = true; break;
            case Kind::HardLevel: object.AddComponent<CountingStage<HardLevelBehaviour>>(); break;
            case Kind::Tournament: object.AddComponent<CountingStage<TournamentBehaviour>>(); break;
        }
    }

    // A rig whose bullets the scene sets to `sceneLives` (0: left to the rig).
    static PlayerBehaviour& MakeRig(int sceneLives = 0) {
        GameObject& object = GameObject::Create("Rig");
        // The object is inactive while the component is added, so nLife already holds the scene's
        // value when the rig wakes. Adding it to an active object would let the rig pick its
        // bullets first.
        object.SetActive(false);
        PlayerBehaviour& rig = object.AddComponent<PlayerBehaviour>();
        rig.nLife = sceneLives;
        object.SetActive(true);
        return rig;
    }

    static int WeaponsUnder(const PlayerBehaviour& rig) {
        // Passing true also counts weapons on inactive children, so a hidden leftover model would
        // be noticed.
        return static_cast<int>(rig.gameObject().GetComponentsInChildren<WeaponBehaviour>(true).size());
    }
};

// A count set by the scene wins over everything. Otherwise a hard level gives 16, even with combat
// on, then combat gives 5 where it is allowed, and the rest get 8.
TEST_F(PlayerBehaviourTest, BulletsLeftBySceneAndLevelKind) {
    struct Row {
        const char* name;
        int scene;
        Kind kind;
        bool combat;
        int want;
    };
    const Row rows[] = {
        {"set by the scene on a hard level", 12, Kind::HardLevel, false, 12},
        {"set by the scene in combat", 12, Kind::Normal, true, 12},
        {"hard level", 0, Kind::HardLevel, false, 16},
        {"hard level before combat", 0, Kind::HardLevel, true, 16},
        {"combat", 0, Kind::Normal, true, 5},
        {"combat in a minigame, where combat is not allowed", 0, Kind::Minigame, true, 8},
        {"normal", 0, Kind::Normal, false, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the stage and the rig exist, because the rig's bullet count depends on it.
        ABTest::Combat = row.combat;
        MakeStage(row.kind);
        PlayerBehaviour& rig = MakeRig(row.scene);
        EXPECT_EQ(PlayerBehaviour::Lifes(), row.want);
        // Destroyed at once and not at the end of a frame, since the loop runs no frames and the
        // next row would still find the old rig and stage.
        GameObject::DestroyImmediate(&rig.gameObject());
        GameObject::DestroyImmediate(&StageBehaviour::Get()->gameObject());
        EXPECT_EQ(PlayerBehaviour::Lifes(), 0) << "no rig, no bullets";
    }
}

// In these rows a shot costs a bullet when the bullet limit or combat is on, but not in a minigame
// or tournament. Using up the last one fails the stage under the bullet limit, while in combat 1
// bullet goes to 0 with no failure.
TEST_F(PlayerBehaviourTest, ShootCountsOnlyInCountingLevelsAndFailsOnlyOutsideCombat) {
    struct Row {
        const char* name;
        Kind kind;
        bool bullets, combat;
        int lives, wantLives, wantFails;
    };
    const Row rows[] = {
        {"last bullet under the bullet limit", Kind::Normal, true, false, 1, 0, 1},
        {"last bullet in combat", Kind::Normal, false, true, 1, 0, 0},
        {"bullets left", Kind::Challenge, true, false, 3, 2, 0},
        {"last bullet of a hard level", Kind::HardLevel, true, false, 1, 0, 1},
        {"no counting variant", Kind::Normal, false, false, 1, 1, 0},
        {"minigame", Kind::Minigame, true, false, 1, 1, 0},
        {"tournament", Kind::Tournament, true, true, 1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ABTest::Bullets = row.bullets;
        ABTest::Combat = row.combat;
        MakeStage(row.kind);
        // Each row gives at least one bullet, as 0 would leave the count to the rig and ignore the
        // row.
        PlayerBehaviour& rig = MakeRig(row.lives);
        rig.Shoot();
        EXPECT_EQ(PlayerBehaviour::Lifes(), row.wantLives);
        EXPECT_EQ(Fails(), row.wantFails);
        GameObject::DestroyImmediate(&rig.gameObject());
        GameObject::DestroyImmediate(&StageBehaviour::Get()->gameObject());
    }
}

TEST_F(PlayerBehaviourTest, HealthFollowsTheUpgradeOrTheBalanceController) {
    const struct {
        int level;
        // Each level above the first adds 0.2 to a base of 3: level 6 gives 3 + 5 * 0.2 = 4. Level
        // 0, no upgrade, has the same 3 as level 1.
        float want;
    } rows[] = {{0, 3.0f}, {1, 3.0f}, {2, 3.2f}, {6, 4.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        PlayerPrefs::SetInt("LifeUp.Level", row.level);
        PlayerBehaviour& rig = MakeRig();
        EXPECT_FLOAT_EQ(PlayerBehaviour::GetLifeNormalize(), 1.0f) << "the first query sets the health";
        EXPECT_FLOAT_EQ(rig.fLifeMax, row.want);
        EXPECT_FLOAT_EQ(rig.fLife, row.want);
        GameObject::DestroyImmediate(&rig.gameObject());
    }

    // The stored level is still 6 from the last row and would give 4, so a maximum of 5 can come
    // only from the controller.
    GameObject::Create("Balance").AddComponent<WildBalanceController>().AB2_PlayerLife = 5.0f;
    PlayerBehaviour& rig = MakeRig();
    // Called directly, so the health is set without running a frame or asking for the fill.
    rig.Initialize();
    EXPECT_FLOAT_EQ(rig.fLifeMax, 5.0f) << "the balance controller wins over the stored upgrade";
}

TEST_F(PlayerBehaviourTest, DamageStopsAtZeroAndRecoveryRefills) {
    EXPECT_FLOAT_EQ(PlayerBehaviour::GetLifeNormalize(), 0.0f) << "no rig";
    PlayerBehaviour& rig = MakeRig();
    game->RunFrames(1);   // the health is set before the first frame
    // The figures below rest on this maximum, the one without an upgrade.
    ASSERT_FLOAT_EQ(rig.fLifeMax, 3.0f);
    rig.OnHit(0.0f);
    rig.OnHit(-1.0f);
    EXPECT_FLOAT_EQ(rig.fLife, 3.0f) << "no damage";
    // Leaves 3 - 1.5 = 1.5, half of the maximum. The next hit of 5 would go to -3.5 and is held at
    // 0.
    rig.OnHit(1.5f);
    EXPECT_FLOAT_EQ(PlayerBehaviour::GetLifeNormalize(), 0.5f);
    rig.OnHit(5.0f);
    EXPECT_FLOAT_EQ(rig.fLife, 0.0f);
    EXPECT_FLOAT_EQ(PlayerBehaviour::GetLifeNormalize(), 0.0f);
    rig.LifeRecorvery();
    EXPECT_FLOAT_EQ(PlayerBehaviour::GetLifeNormalize(), 1.0f);
}

// Only the boxed int is added, 2 + 3 = 5. A boxed float and a call without a value must change
// nothing, as the queue passes untyped values.
TEST_F(PlayerBehaviourTest, ReloadCommitAddsOnlyABoxedCount) {
    MakeRig(2);
    PlayerBehaviour::funcReloadCommit(Var::Box(3));
    PlayerBehaviour::funcReloadCommit(Var::Box(1.0f));
    PlayerBehaviour::funcReloadCommit();
    EXPECT_EQ(PlayerBehaviour::Lifes(), 5);
}

TEST_F(PlayerBehaviourTest, RestoringPutsTheRigBackInItsPlaceOnTheMovedCamera) {
    GameObject& camera = GameObject::Create("Camera");
    GameObject& object = GameObject::Create("Rig");
    object.SetActive(false);
    object.transform().SetParent(&camera.transform(), false);
    object.transform().localPosition = Vector3(0.25f, -0.3f, 0.6f);
    PlayerBehaviour& rig = object.AddComponent<PlayerBehaviour>();
    rig.RestoreTransform();   // runs the creation first: the pose is the one of now
    object.SetActive(true);

    camera.transform().SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    camera.transform().SetEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    // Knocks the rig off its place after the camera has moved, so that neither the old world pose
    // nor the present one would pass.
    object.transform().SetPosition(Vector3(0.0f));
    object.transform().SetEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
    rig.RestoreTransform();
    // The recorded place is relative to the camera, so the expected point is the same offset seen
    // from the camera's new pose.
    const Vector3 want = camera.transform().TransformPoint(Vector3(0.25f, -0.3f, 0.6f));
    EXPECT_NEAR(glm::distance(object.transform().position(), want), 0.0f, 1e-4f);
    // The dot product of two unit quaternions is 1 when they are equal. The rig had no turn of its
    // own at first, so its rotation must match the camera's.
    EXPECT_NEAR(glm::dot(object.transform().rotation(), camera.transform().rotation()), 1.0f, 1e-5f);
}

TEST_F(PlayerBehaviourTest, EquippingTwiceLeavesOneCleanWeapon) {
    PlayerBehaviour& rig = MakeRig();
    const auto display = Entry("Display", ASSET_TYPE::RIFLE, ASSET_CATEGORY::PISTOL);
    // An empty entry must be ignored; the checks below would count any model it left behind.
    PlayerBehaviour::Equip(nullptr);
    PlayerBehaviour::Equip(display);
    PlayerBehaviour::Equip(display);   // the same frame: the first model is still alive
    // The replaced model goes away with this frame, and only then can the count be one.
    game->RunFrames(1);

    ASSERT_EQ(WeaponsUnder(rig), 1);
    WeaponBehaviour* weapon = PlayerBehaviour::Weapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(WeaponBehaviour::Get(), weapon) << "the rig's weapon is the published one";
    EXPECT_EQ(weapon->transform().parent(), &rig.transform());
    EXPECT_EQ(weapon->m_asset, display);
    EXPECT_EQ(weapon->Type(), ASSET_CATEGORY::PISTOL);
    EXPECT_EQ(static_cast<Vector3>(weapon->transform().localPosition), Vector3(0.0f));
    EXPECT_EQ(static_cast<Vector3>(weapon->transform().localScale), Vector3(1.0f));
    EXPECT_NEAR(glm::dot(static_cast<Quaternion>(weapon->transform().localRotation), Rotation::Identity()), 1.0f, 1e-6f);
    // An equipped model keeps no Rotation component and no Camera, not even on inactive children.
    EXPECT_TRUE(weapon->gameObject().GetComponentsInChildren<weapons::Rotation>(true).empty());
    EXPECT_TRUE(weapon->gameObject().GetComponentsInChildren<Camera>(true).empty());
    EXPECT_EQ(rig.m_animator.Get(), weapon->gameObject().GetComponentInChildren<Animator>());
    EXPECT_NE(rig.m_animator.Get(), nullptr);

    // The next model goes where the old one hung.
    GameObject& hand = GameObject::Create("Hand");
    // The weapon is hung under another object by hand, so a model placed directly under the rig
    // would fail the last check.
    hand.transform().SetParent(&rig.transform(), false);
    weapon->transform().SetParent(&hand.transform(), false);
    PlayerBehaviour::EquipRifle(display);
    game->RunFrames(1);
    ASSERT_EQ(WeaponsUnder(rig), 1);
    EXPECT_EQ(PlayerBehaviour::Weapon()->transform().parent(), &hand.transform());
}

// The first entry arms the rig, so the test also shows that the old weapon goes although the new
// template brings none, and that the published weapon is cleared with it.
TEST_F(PlayerBehaviourTest, ATemplateWithoutWeaponLeavesTheRigUnarmed) {
    PlayerBehaviour& rig = MakeRig();
    PlayerBehaviour::Equip(Entry("Display", ASSET_TYPE::RIFLE));
    PlayerBehaviour::Equip(Entry("NoWeapon", ASSET_TYPE::RIFLE));
    game->RunFrames(1);
    EXPECT_EQ(WeaponsUnder(rig), 0);
    EXPECT_EQ(PlayerBehaviour::Weapon(), nullptr);
    EXPECT_EQ(WeaponBehaviour::Get(), nullptr);
}

TEST_F(PlayerBehaviourTest, AScopeEntryGoesOnTheWeapon) {
    MakeRig();
    // Given before there is a rifle, the scope has nothing to hang on and must be ignored without
    // an error. The same entry works once the rifle is there.
    PlayerBehaviour::Equip(Entry("Display", ASSET_TYPE::SCOPE));
    EXPECT_EQ(PlayerBehaviour::Weapon(), nullptr) << "no weapon, no scope";
    PlayerBehaviour::Equip(Entry("Display", ASSET_TYPE::RIFLE));
    PlayerBehaviour::Equip(Entry("Display", ASSET_TYPE::SCOPE));
    WeaponBehaviour* weapon = PlayerBehaviour::Weapon();
    ASSERT_NE(weapon, nullptr);
    // Asserted first, because the next line reads through the scope.
    ASSERT_TRUE(weapon->m_scope);
    EXPECT_EQ(weapon->m_scope->transform().parent(), &weapon->m_scope_equip_point->transform());
}

}  // namespace
