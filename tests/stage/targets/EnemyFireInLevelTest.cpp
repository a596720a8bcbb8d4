// Soldiers of the game's own levels shooting back at a player who looks through the
// scope: the combat variant's health bar falls with each aimed hit, the damage arc
// flashes, and the failure view opens when the health runs out. Without the
// variant the same shots take no health.

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "meta/rewards/WeeklyReward.h"
#include "framework/services/ABTest.h"
#include "meta/outcome/ViewFailed.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "stage/hud/DamageCircleController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/EnemyBulletBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

class EnemyFireInLevelTest : public InLevelTest {
protected:
    // Into level 4, played from one position, whose three targets include soldiers with
    // timed patterns (level 3's are spread over shooting positions).
    void ToSoldierLevel() {
        for (int level = 2; level <= 4; ++level) {
            ApplicationBehaviourBase::GetGame()->NextStage(false);
            ASSERT_TRUE(RunUntilInLevel(*game));
            // From the third stage on the day's calendar reward opens first: a player closes it.
            if (WeeklyReward::Is()) WeeklyReward::OFF();
        }
        ASSERT_EQ(GameBehaviour::GetStageNumber(false), 4);
        ASSERT_EQ(TakeController::Get(), nullptr) << "one position";
        game->RunFrames(2);
        int soldiers = 0;
        for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
            if (human && human->Pattern()) ++soldiers;
        ASSERT_GE(soldiers, 1) << "the level has soldiers with patterns";
    }
    // Taps to play, then presses on the play area and keeps the finger down: the scope
    // opens and stays up.
    void Scope() {
        const Vector2 sky(Screen::width * 0.5f, Screen::height * 0.9f);
        game->RunSeconds(1.2f);
        game->input.Tap(sky);
        game->RunSeconds(0.5f);
        game->input.TouchDown(0, sky);
        ASSERT_TRUE(game->RunUntil([] { return InterfaceEventListener::IsScope(); }, 120));
    }
    static PlayerBehaviour& Player() { return *PlayerBehaviour::Get(); }
    static bool ArcShown() {
        for (DamageArc* arc : GameObject::FindObjectsOfType<DamageArc>())
            if (arc->gameObject().activeInHierarchy()) return true;
        return false;
    }
};

TEST_F(EnemyFireInLevelTest, InTheCombatVariantAScopedPlayerIsHitAndSeesWhereFrom) {
    ABTest::Combat = true;
    ToSoldierLevel();
    Scope();
    const float full = Player().fLife;
    ASSERT_GT(full, 0.0f);
    ASSERT_TRUE(game->RunUntil([&] { return Player().fLife < full; }, 60 * 90)) << "no aimed hit in 90 s";
    EXPECT_FLOAT_EQ(Player().fLife, full - 1.0f) << "one hit takes the plain variant's attack of 1";
    EXPECT_TRUE(ArcShown()) << "the arc of the enemy's side flashes";
    const Image* bar = InterfaceEventListener::GetPlayerLife();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject().activeInHierarchy()) << "the health bar shows in the combat variant";
    EXPECT_NEAR(bar->fillAmount(), PlayerBehaviour::GetLifeNormalize(), 1e-4f);
}

TEST_F(EnemyFireInLevelTest, InTheCombatVariantTheFailureViewOpensWhenTheHealthRunsOut) {
    ABTest::Combat = true;
    ToSoldierLevel();
    Scope();
    ASSERT_TRUE(game->RunUntil([] { return ViewFailed::Is(); }, 60 * 300)) << "the player survived 300 s";
    EXPECT_FLOAT_EQ(Player().fLife, 0.0f);
    // A bullet still in the air after the level is lost hurts no more.
    game->RunSeconds(5.0f);
    EXPECT_FLOAT_EQ(Player().fLife, 0.0f);
}

TEST_F(EnemyFireInLevelTest, AnAimedShotHurtsOnlyAPlayerScopedAsItLeaves) {
    ABTest::Combat = true;
    ToSoldierLevel();
    HumanBehaviour* shooter = nullptr;
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
        if (human && human->IsLife() && human->IsActive()) shooter = human.Get();
    ASSERT_NE(shooter, nullptr);
    const float full = Player().fLife;

    EnemyBulletBehaviour* unscoped = shooter->HitFire();
    ASSERT_NE(unscoped, nullptr);
    Scope();   // the player scopes while the shot is in the air
    game->RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Player().fLife, full) << "the shot left before the scope was up";

    EnemyBulletBehaviour* aimed = shooter->HitFire();
    ASSERT_NE(aimed, nullptr);
    game->RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Player().fLife, full - 1.0f);

    // The shooter dies while its aimed shot flies: the shot does no harm.
    aimed = shooter->HitFire();
    ASSERT_NE(aimed, nullptr);
    shooter->funcDead();
    game->RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Player().fLife, full - 1.0f);
}

TEST_F(EnemyFireInLevelTest, WithoutTheCombatVariantAnAimedHitTakesNoHealth) {
    ToSoldierLevel();
    Scope();
    HumanBehaviour* shooter = nullptr;
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
        if (human && human->IsLife() && human->IsActive()) shooter = human.Get();
    ASSERT_NE(shooter, nullptr);
    const float full = Player().fLife;
    for (int shot = 0; shot < 5; ++shot) ASSERT_NE(shooter->HitFire(), nullptr);
    game->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Player().fLife, full) << "there is no health bar to lose";
    EXPECT_FALSE(ViewFailed::Is());
    EXPECT_TRUE(ArcShown()) << "the hit is still felt";
}

}  // namespace
