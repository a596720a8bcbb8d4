/*
 * Loads the balloon scene, calls OnHit on one target directly and steps the game to see what
 * follows: score on the stage, a gold popup under the main canvas, a colour flash and a push.
 * SetUp takes the first target it finds and looks up the balloon among its parents. The tests mix
 * checks made right after the hit, before a frame runs, with checks made after a known time, so
 * the order of shots and frames matters.
 */
#include "modes/minigames/danceballoon/DanceBalloonTarget.h"

#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "modes/minigames/danceballoon/DanceBalloon.h"
#include "modes/minigames/danceballoon/DanceBalloonHitBack.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/StageBehaviour.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The dance-balloon scene of the game: each balloon dances under its animator, its
// body on a knock-back component, its skin's second material flashing.
class DanceBalloonTargetTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        MinigameSceneTest::SetUp();
        ASSERT_TRUE(Load("Mini_DanceBalloon01"));
        target = GameObject::FindObjectsOfType<DanceBalloonTarget>().front();
        balloon = target->gameObject().GetComponentInParent<DanceBalloon>(true);
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(target->hitback.Get(), nullptr);
    }
    bool Shoot(DanceBalloonTarget& at) { return at.OnHit(HitOn(*at.gameObject().GetComponent<Collider>())); }
    // Looks only at direct children of the canvas and matches the clone's name. Tests compare with
    // a count taken before the shot, so popups already there do no harm.
    static size_t Popups() {
        return std::ranges::count_if(MainUI::Canvas()->Transform()->Children(), [](const ::Transform* child) {
            return child->gameObject().name == "TakeGold(Clone)";
        });
    }
    // The second material of the balloon's first renderer, the one that flashes.
    Material& Skin() const { return *balloon->gameObject().GetComponentInChildren<Renderer>()->materials()[1]; }
    // Compares channel by channel within 1e-5, so float rounding in a colour that has returned
    // does not count as a change.
    static bool Same(Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               std::abs(a.a - b.a) < 1e-5f;
    }

    DanceBalloonTarget* target = nullptr;
    DanceBalloon* balloon = nullptr;
};

TEST_F(DanceBalloonTargetTest, TenHitsOnOneBalloonScoreTenTimesItsPointsEachWithAPopup) {
    ASSERT_GT(target->Score, 0);
    const size_t popups = Popups();
    for (int hit = 1; hit <= 10; ++hit) {
        ASSERT_TRUE(Shoot(*target));
        game->RunFrames(1);
    }
    EXPECT_EQ(stage->nScore, 10 * target->Score);
    EXPECT_EQ(Popups(), popups + 10);
    // Ten hits leave the target alive, so the test clears isLife by hand to reach the refusal; the
    // score must then stay at ten hits' worth.
    EXPECT_TRUE(target->IsLife());
    target->isLife = false;
    EXPECT_FALSE(Shoot(*target));
    EXPECT_EQ(stage->nScore, 10 * target->Score);
}

TEST_F(DanceBalloonTargetTest, AHitFlashesTheHitColourPushesTheBalloonBackAndPlaysItsHitDance) {
    Material& skin = Skin();
    // Copied by value before the shot, because skin refers to the live material whose colour the
    // flash changes.
    const Color own = skin.color;
    DanceBalloonHitBack& push = *target->hitback;
    const Vector3 stood = push.transform().position();
    ASSERT_TRUE(Shoot(*target));
    // Both ends of the push are fixed inside OnHit, so they can be checked before a frame has
    // moved the body.
    EXPECT_EQ(push.vStart, stood);
    EXPECT_FLOAT_EQ(push.vEnd.z - stood.z, target->fHitBackDistance);
    Animator* animator = target->gameObject().GetComponentInParent<Animator>(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Baloon_Hit"));

    // Half way through both runs: the colour is near the hit colour, the body pushed back.
    game->RunSeconds(0.25f);
    EXPECT_EQ(balloon->m_material.Get(), &skin) << "the flash takes the balloon's second material";
    EXPECT_TRUE(Same(balloon->defaultColor, own));
    const Color mid = skin.color;
    EXPECT_LT(std::abs(mid.r - balloon->hitColor.r), std::abs(own.r - balloon->hitColor.r));
    EXPECT_GT(push.transform().position().z, stood.z + 0.5f * target->fHitBackDistance);

    // Both end exactly where they began.
    game->RunSeconds(1.0f);
    EXPECT_TRUE(Same(skin.color, own));
    EXPECT_LT(glm::distance(push.transform().position(), stood), 1e-4f);
}

TEST_F(DanceBalloonTargetTest, TheFlashAndPushCurveIsZeroAtBothEndsAndOneInTheMiddle) {
    struct Row {
        float value;
        float pow;
        float pulse;
    };
    // The rows fit sin(pi * value^pow): 0.7071068 squared is 0.5, which gives the peak of 1, and
    // 0.25 to the power 1 gives sin(pi/4) = 0.7071068. A value past the end, 1.2, must give 0 and
    // not the negative sine.
    const Row rows[] = {{0.0f, 2.0f, 0.0f},  {1.0f, 2.0f, 0.0f},  {0.5f, 1.0f, 1.0f},
                        {0.7071068f, 2.0f, 1.0f}, {0.25f, 1.0f, 0.7071068f}, {1.2f, 1.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << "^" << row.pow);
        EXPECT_NEAR(DanceBalloon::Pulse(row.value, row.pow), row.pulse, 1e-5f);
    }
}

TEST_F(DanceBalloonTargetTest, ABalloonWithNothingAboveItStillScoresAndShowsItsPopup) {
    Material& skin = Skin();
    const Color own = skin.color;
    target->hitback.Reset();
    // With the knock-back reference cleared and the parent gone, the hit finds no body to push, no
    // balloon to flash and no animator to play.
    target->transform().SetParent(nullptr, true);
    ASSERT_EQ(target->gameObject().GetComponentInParent<DanceBalloon>(true), nullptr);
    ASSERT_EQ(target->gameObject().GetComponentInParent<Animator>(true), nullptr);
    const size_t popups = Popups();
    ASSERT_TRUE(Shoot(*target));
    EXPECT_EQ(stage->nScore, target->Score);
    EXPECT_EQ(Popups(), popups + 1);
    // A quarter second is when the flash test sees the colour well on its way, so an unchanged
    // colour here means that no flash began.
    game->RunSeconds(0.25f);
    EXPECT_TRUE(Same(skin.color, own)) << "its old balloon does not flash";
}

}  // namespace
