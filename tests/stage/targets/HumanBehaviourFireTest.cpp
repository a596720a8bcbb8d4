// HumanBehaviour's poses behind cover and its shots at the player, on soldiers built
// in code.

#include "framework/components/AnimatorBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "stage/targets/EnemyBulletBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/stage/targets/Soldiers.h"

#include <gtest/gtest.h>

namespace {

class HumanBehaviourFire : public SoldierTest {};

TEST_F(HumanBehaviourFire, PosesLeanToTheEditorSidesAndStepBackIntoCoverASecondAfterShooting) {
    // The hiding lean comes from HideSide and the shooting lean from AttackSide; both are read
    // from the same animator value, LeftRight, where the right side is 1 and the left side 0.
    struct Row {
        const char* name;
        SIDE hide;
        SIDE attack;
        POSE pose;
        float hidingLean;
        float shootingLean;
        const char* shot;
    };
    // The second row mixes the sides, so the value must go from 0 in cover to 1 when shooting; a
    // pose that read the wrong side would show. Without a pose the standing shot is used.
    const Row rows[] = {
        {"right, standing", SIDE::RIGHT, SIDE::RIGHT, POSE::STAND, 1.0f, 1.0f, "Shot_Stand"},
        {"left hide, right attack, lying", SIDE::LEFT, SIDE::RIGHT, POSE::LIE, 0.0f, 1.0f, "Shot_Lie"},
        {"no sides: no lean, standing", SIDE::NOTHING, SIDE::NOTHING, POSE::NOTHING, 0.0f, 0.0f, "Shot_Stand"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        Build();
        HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
        soldier.Combine()->HideSide = row.hide;
        soldier.Combine()->AttackSide = row.attack;
        soldier.Combine()->AttackPose = row.pose;
        game->RunFrames(1);
        ::Animator* animator = soldier.Animator()->Animator();
        ASSERT_NE(animator, nullptr);
        soldier.Hiding();
        EXPECT_TRUE(soldier.IsHiding());
        EXPECT_FLOAT_EQ(animator->GetFloat("LeftRight"), row.hidingLean);
        soldier.ShootPosition();
        EXPECT_TRUE(soldier.IsShootPosition());
        EXPECT_TRUE(animator->GetBool(row.shot));
        EXPECT_FLOAT_EQ(animator->GetFloat("LeftRight"), row.shootingLean);
        // UnShootPosition puts the hiding pose back although Unhiding has just cleared it.
        soldier.Unhiding();
        soldier.UnShootPosition();
        EXPECT_FALSE(soldier.IsShootPosition());
        EXPECT_TRUE(soldier.IsHiding()) << "back into cover at once";
        // Clears the pose once more, so that its return can be seen: still out after 0.9 s, back
        // in after 0.9 + 0.2 = 1.1 s, with no further call.
        soldier.Unhiding();
        game->RunSeconds(0.9f);
        EXPECT_FALSE(soldier.IsHiding());
        game->RunSeconds(0.2f);
        EXPECT_TRUE(soldier.IsHiding()) << "and the hiding pose is set again a second later";
        EXPECT_FLOAT_EQ(animator->GetFloat("LeftRight"), row.hidingLean);
        soldier.Run();
        EXPECT_TRUE(animator->GetBool("Run"));
        EXPECT_FALSE(soldier.IsShootPosition());
    }
}

TEST_F(HumanBehaviourFire, AShotLeavesTheGunForThePlayersRigAndAWideOneLandsFurtherOff) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    game->RunFrames(1);
    // The landing points vary from shot to shot, so the bounds are checked over fifty pairs. An
    // aimed shot may be off by 0.1 sideways, a wide one by 0.5.
    for (int i = 0; i < 50; ++i) {
        EnemyBulletBehaviour* aimed = soldier.HitFire();
        ASSERT_NE(aimed, nullptr);
        EXPECT_LE(std::abs(aimed->vPoint.x), 0.1f);
        EXPECT_LE(std::abs(aimed->vPoint.y), 0.25f);
        EXPECT_LE(std::abs(aimed->vPoint.z), 0.25f);
        EXPECT_FALSE(aimed->callback.Is()) << "the player is not scoped: the shot cannot hurt";
        EnemyBulletBehaviour* wide = soldier.MissFire();
        ASSERT_NE(wide, nullptr);
        EXPECT_LE(std::abs(wide->vPoint.x), 0.5f);
        EXPECT_LE(std::abs(wide->vPoint.y), 0.5f);
        EXPECT_FALSE(wide->callback.Is());
        // No frame has run since the shot, so the bullet must still be exactly at the gun.
        EXPECT_LT(glm::distance(aimed->Transform()->position(), soldier.Gun()->transform().position()), 1e-4f);
    }
}

TEST_F(HumanBehaviourFire, ABossAddsABurstOfFiveToTenShotsWithinThreeQuartersOfASecond) {
    HumanBehaviour& boss = MakeSoldier("Boss", Vector3(0, 0, 40), {.boss = true});
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(3, 0, 40));
    game->RunFrames(1);
    soldier.Fire();
    EXPECT_EQ(Bullets(), 1) << "a soldier fires once";
    // Lets the soldier's bullet disappear, since each boss round below starts by asserting that
    // none is left.
    game->RunSeconds(3.5f);
    int fewest = 100;
    int most = 0;
    // The checks at the end want exactly 6 and exactly 11, so enough rounds are needed for the
    // burst length to reach both of its ends.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Bullets(), 0);
        boss.Fire();
        game->RunSeconds(0.8f);   // the last shot leaves 9 x 0.0825 s after the first
        const int all = Bullets();
        // The count must stay the same in both directions: no late shot joins and no bullet has
        // expired yet, 1.3 s after the first one.
        game->RunSeconds(0.5f);
        EXPECT_EQ(Bullets(), all) << "the burst is over";
        fewest = std::min(fewest, all);
        most = std::max(most, all);
        game->RunSeconds(3.5f);   // every bullet of the round is gone
    }
    EXPECT_EQ(fewest, 6) << "one shot and a burst of five";
    EXPECT_EQ(most, 11) << "one shot and a burst of ten";
}

TEST_F(HumanBehaviourFire, ADeadOrHiddenSoldierDoesNotShoot) {
    HumanBehaviour& dead = MakeSoldier("Dead", Vector3(0, 0, 40));
    HumanBehaviour& hidden = MakeSoldier("Hidden", Vector3(3, 0, 40));
    game->RunFrames(1);
    // Two separate reasons not to shoot: one soldier is dead but still active, the other alive but
    // inactive.
    dead.funcDead();
    hidden.gameObject().SetActive(false);
    dead.Fire();
    hidden.Fire();
    // The callbacks are called directly as well, because a delayed shot can come due after the
    // soldier has died or been hidden; they have to check for themselves.
    dead.funcHitFire({}, {});
    hidden.funcMissFire({}, {});
    game->RunFrames(1);
    EXPECT_EQ(Bullets(), 0);
}

}  // namespace
