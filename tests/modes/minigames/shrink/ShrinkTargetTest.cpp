/*
 * Shoots the gallery's targets and follows each hit from the target to its curtain and on to the
 * stage. A hit scores, hides the target and takes it off its curtain's list; the curtain falls
 * when that list runs out, and the level is won when no target listed by the stage is alive. The
 * win shows in the static state of the HUD. Hits are made by calling OnHit, so the player's
 * bullets and clear check come in only where a test calls them.
 */
#include "modes/minigames/shrink/ShrinkTarget.h"

#include "modes/minigames/shrink/ShrinkCurtain.h"
#include "modes/minigames/shrink/ShrinkStageBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/player/PlayerBehaviour.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Minigame::Shrink;
using HUD = InterfaceEventListener;

// The gallery scene of the game: stalls of three targets, each stall with a curtain
// listing its targets.
class ShrinkTargetTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        MinigameSceneTest::SetUp();
        ASSERT_TRUE(Load("Mini_Shrink01"));
        gallery = dynamic_cast<ShrinkStageBehaviour*>(stage);
        ASSERT_NE(gallery, nullptr);
        curtains = GameObject::FindObjectsOfType<ShrinkCurtain>();
        // One test uses the first and the last curtain as two separate stalls, so there must be at
        // least two.
        ASSERT_GE(curtains.size(), 2u);
    }
    static bool Shot(ShrinkTarget& target) {
        return target.OnHit(HitOn(*target.gameObject().GetComponentInChildren<Collider>(true)));
    }
    // The curtain counts as fallen once its animator is in the Action state.
    static bool Drawn(ShrinkCurtain& curtain) {
        return curtain.m_animator->GetCurrentAnimatorStateInfo().IsName("Action");
    }

    ShrinkStageBehaviour* gallery = nullptr;
    std::vector<ShrinkCurtain*> curtains;
};

TEST_F(ShrinkTargetTest, EachTargetShowsItsPointsAndBelongsToTheCurtainThatListsIt) {
    ASSERT_FALSE(gallery->Targets.empty());
    for (const Ref<ShrinkTarget>& target : gallery->Targets) {
        ASSERT_TRUE(target->m_score);
        EXPECT_EQ(target->m_score->text, std::to_string(target->Score));
        ASSERT_TRUE(target->m_curtain) << target->gameObject().name;
        // The link must hold from both sides: the target refers to a curtain whose own list
        // contains that target.
        const auto& listed = target->m_curtain->Targets;
        EXPECT_NE(std::find(listed.begin(), listed.end(), target), listed.end());
        EXPECT_NE(target->Rigidbody(), nullptr);
    }
}

TEST_F(ShrinkTargetTest, AStallsCurtainFallsAtItsLastTargetAndTheLastTargetOfTheGalleryWinsAtOnce) {
    int expected = 0;
    const size_t total = gallery->Targets.size();
    size_t shot = 0;
    for (ShrinkCurtain* curtain : curtains) {
        // A copy, since each hit removes the target from the curtain's list while the loop still
        // needs its index.
        const std::vector<Ref<ShrinkTarget>> stall = curtain->Targets;
        ASSERT_FALSE(stall.empty());
        for (size_t i = 0; i < stall.size(); ++i) {
            SCOPED_TRACE(stall[i]->gameObject().name);
            EXPECT_FALSE(Drawn(*curtain));
            ASSERT_TRUE(Shot(*stall[i]));
            expected += stall[i]->Score;
            ++shot;
            EXPECT_EQ(stage->nScore, expected);
            EXPECT_FALSE(stall[i]->gameObject().activeSelf());
            EXPECT_FALSE(Shot(*stall[i])) << "a gone target scores once";
            // In a stall of three the list shrinks to 2, 1 and 0.
            EXPECT_EQ(curtain->Targets.size(), stall.size() - i - 1);
            // No frame runs between the shot and these checks, so the win has to come within the
            // last hit itself.
            EXPECT_EQ(gallery->IsSuccess(), shot == total);
            EXPECT_EQ(HUD::IsSuccess(), shot == total) << "won at the last target, not before";
        }
        EXPECT_TRUE(Drawn(*curtain));
    }
    // Equal only if the curtains together list as many targets as the gallery.
    EXPECT_EQ(shot, total);
    EXPECT_FALSE(HUD::IsFailed());
}

TEST_F(ShrinkTargetTest, ATargetInactiveWhenTheStageWasCreatedDoesNotHoldTheWinBack) {
    ShrinkTarget& late = *gallery->Targets.back();
    late.gameObject().SetActive(false);
    // Runs the setup again while one target is hidden, so the stage's list is rebuilt without it;
    // showing it afterwards does not put it back.
    gallery->OnCreated();
    late.gameObject().SetActive(true);
    for (const Ref<ShrinkTarget>& target : gallery->Targets) {
        EXPECT_NE(target.Get(), &late);
        // Lives are cleared directly, without shots, so success here depends on nothing but the
        // listed targets being dead.
        target->isLife = false;
    }
    EXPECT_TRUE(late.IsLife());
    EXPECT_TRUE(gallery->IsSuccess());
    late.isLife = true;
    // Reviving one listed target takes the success back, so it is worked out anew when asked, not
    // remembered.
    gallery->Targets.front()->isLife = true;
    EXPECT_FALSE(gallery->IsSuccess());
}

TEST_F(ShrinkTargetTest, ATargetNoCurtainListsScoresAndVanishesAloneAndAnEmptyCurtainNeverFalls) {
    ShrinkCurtain& curtain = *curtains.front();
    ShrinkTarget& loose = *curtain.Targets.front();
    // The link is cut on both sides, in the curtain's list and in the target's own reference,
    // before the shot.
    std::erase(curtain.Targets, Ref<ShrinkTarget>(&loose));
    loose.m_curtain.Reset();
    loose.Set(nullptr);
    EXPECT_FALSE(loose.m_curtain) << "a null curtain changes nothing";
    const size_t left = curtain.Targets.size();
    ASSERT_TRUE(Shot(loose));
    EXPECT_EQ(stage->nScore, loose.Score);
    EXPECT_FALSE(loose.gameObject().activeSelf());
    EXPECT_EQ(curtain.Targets.size(), left);

    ShrinkCurtain& empty = *curtains.back();
    empty.Targets.clear();
    // The list is already empty, so neither a null target nor an unlisted one may bring the
    // curtain down: an empty list alone is no reason to fall.
    empty.OnHit(nullptr);
    empty.OnHit(&loose);
    EXPECT_FALSE(Drawn(empty));
}

TEST_F(ShrinkTargetTest, RunningOutOfBulletsBeforeTheGalleryIsClearedStillWins) {
    gallery->isBulletLimit = true;
    PlayerBehaviour::Get()->nLife = 1;
    ASSERT_TRUE(Shot(*gallery->Targets.front()));
    // Calling OnHit spends no bullet, so Fire uses up the single one. Targets are still alive at
    // this point, and the win comes only from the clear check.
    gallery->Fire();
    ASSERT_EQ(PlayerBehaviour::Lifes(), 0);
    EXPECT_FALSE(gallery->IsSuccess());
    PlayerController::ClearCheck();
    EXPECT_TRUE(HUD::IsSuccess());
    EXPECT_FALSE(HUD::IsFailed());
}

TEST_F(ShrinkTargetTest, TheShotsOwnClearCheckAfterTheLastTargetDoesNotWinTheLevelTwice) {
    // Each win leaves a victory effect in the scene, so counting the clones shows whether the
    // level was won once or twice.
    const auto effects = [] {
        size_t found = 0;
        for (const ::Transform* each : GameObject::FindObjectsOfType<::Transform>())
            if (each->gameObject().name == "Victory_Effect Variant(Clone)") ++found;
        return found;
    };
    for (const Ref<ShrinkTarget>& target : gallery->Targets) ASSERT_TRUE(Shot(*target));
    ASSERT_TRUE(HUD::IsSuccess());
    EXPECT_EQ(effects(), 1u);
    PlayerController::ClearCheck();
    EXPECT_EQ(effects(), 1u);
}

}  // namespace
