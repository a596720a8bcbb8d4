/*
 * Checks how a conveyor belt lays out, moves and replaces its targets, and how roulette pockets
 * take repeated hits. The belt tests load the conveyor scene and read the belts' own numbers, such
 * as target count and transit time, so the expected values follow the scene's data. Hits are given
 * straight to a target's OnHit, then frames are run to let targets arrive and new ones start. The
 * roulette test at the end loads its own scene and needs no frames, since a hit takes effect at
 * once.
 */
#include "modes/minigames/conveyorbelt/ConveyorBeltBehaviour.h"

#include "framework/tweens/TranslateBehaviour.h"
#include "modes/minigames/conveyorbelt/ConveyorTargetBehaviour.h"
#include "modes/minigames/conveyorbelt/RouletteTargetBehaviour.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The conveyor scene of the game: a near and a far belt, each carrying copies of its
// ducks and of the shared bomb.
class ConveyorBeltBehaviourTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        MinigameSceneTest::SetUp();
        ASSERT_TRUE(Load("Mini_ConveyorBelt01"));
        belts = GameObject::FindObjectsOfType<ConveyorBeltBehaviour>();
        ASSERT_EQ(belts.size(), 2u);
        // Simply the first one found, near or far, so tests on it should take their pace and count
        // from the belt itself.
        belt = belts.front();
    }
    // The targets riding a belt: its active children with a conveyor target.
    static std::vector<ConveyorTargetBehaviour*> Riding(const ConveyorBeltBehaviour& on) {
        std::vector<ConveyorTargetBehaviour*> riding;
        // Only direct children are looked at. A target that was hit stays switched off and so
        // drops out of the count.
        for (const ::Transform* child : on.transform().Children())
            if (auto* target = child->gameObject().GetComponent<ConveyorTargetBehaviour>();
                target && child->gameObject().activeSelf())
                riding.push_back(target);
        return riding;
    }
    // The rolling texture is on the renderer's second material, and only its x offset is read.
    static float Offset(const ConveyorBeltBehaviour& on) { return on.m_renderer->materials()[1]->mainTextureOffset.x; }

    std::vector<ConveyorBeltBehaviour*> belts;
    ConveyorBeltBehaviour* belt = nullptr;
};

TEST_F(ConveyorBeltBehaviourTest, TheFirstLayoutSpreadsTheTargetsEvenlyEachTimedToReachTheEndAtTheBeltsPace) {
    for (const ConveyorBeltBehaviour* each : belts) {
        SCOPED_TRACE(each->gameObject().name);
        const std::vector<ConveyorTargetBehaviour*> riding = Riding(*each);
        ASSERT_EQ(static_cast<int>(riding.size()), each->TargetCounts);
        const Vector3 start = each->m_startHelper->position();
        const Vector3 end = each->m_endHelper->position();
        // With 5 targets and a transit of 10 seconds, neighbours lie a fifth of the belt apart and
        // each fifth takes 2 seconds. The target at place 2 then needs 2 x (5 - 2) = 6 seconds to
        // the end.
        const float spacing = glm::distance(start, end) / static_cast<float>(each->TargetCounts);
        const float step = each->BeltMoveTransit / static_cast<float>(each->TargetCounts);
        for (ConveyorTargetBehaviour* target : riding) {
            const TranslateBehaviour& move = *target->Translate();
            // Its distance from the start tells its place i; its transit is step x (n - i).
            const float along = glm::distance(move.vStart, start);
            const float place = along / spacing;
            // The place has to come out near a whole number, which is what makes the spacing even.
            EXPECT_NEAR(place, std::round(place), 0.05f);
            // A tween's speed is the inverse of its duration, so 1 / fSpeed gives its seconds.
            EXPECT_NEAR(1.0f / move.fSpeed, step * (static_cast<float>(each->TargetCounts) - std::round(place)), 0.05f)
                << "place " << place;
            EXPECT_EQ(move.vEnd, end);
            EXPECT_FLOAT_EQ(move.fPow, 0.0f) << "an even pace";
            if (target->m_score) {
                EXPECT_EQ(target->m_score->text, std::to_string(target->Score));
            } else {
                EXPECT_EQ(target->Score, 0) << "only the bomb shows no points";
            }
        }
        // The samples are only patterns to copy, so they must not show up as targets themselves.
        for (const Ref<ConveyorTargetBehaviour>& sample : each->Samples) EXPECT_FALSE(sample->gameObject().activeSelf());
        // The texture rolls faster on a quicker belt: a transit of 50 seconds gives 0.45. The sign
        // carries the direction alone, negative on an inverse belt.
        EXPECT_FLOAT_EQ(std::abs(each->fBeltRollSpeed), 22.5f / each->BeltMoveTransit);
        EXPECT_EQ(each->fBeltRollSpeed < 0.0f, each->inverse);
    }
}

struct HitsCase {
    const char* name;
    int hits;
};

// Zero hits is the plain case, where each arrival is made good and the count stays full.
const HitsCase hitsCases[] = {{"NoHit", 0}, {"OneHit", 1}, {"ThreeHits", 3}};

class ConveyorHits : public ConveyorBeltBehaviourTest, public testing::WithParamInterface<HitsCase> {};

TEST_P(ConveyorHits, AShotTargetIsNotReplacedWhileArrivingOnesAre) {
    const int hits = GetParam().hits;
    std::vector<ConveyorTargetBehaviour*> riding = Riding(*belt);
    // Shoot the ones farthest from the end, so none of them would arrive soon.
    std::sort(riding.begin(), riding.end(), [&](auto* a, auto* b) {
        return glm::distance(a->GetPosition(), belt->m_endHelper->position()) >
               glm::distance(b->GetPosition(), belt->m_endHelper->position());
    });
    int scored = 0;
    for (int i = 0; i < hits; ++i) {
        ConveyorTargetBehaviour& target = *riding[static_cast<size_t>(i)];
        ASSERT_TRUE(target.OnHit(HitOn(*target.gameObject().GetComponent<Collider>())));
        EXPECT_FALSE(target.gameObject().activeSelf());
        // The second hit on the same target is refused and adds nothing, which the total below
        // confirms.
        EXPECT_FALSE(target.OnHit(HitOn(*target.gameObject().GetComponent<Collider>())));
        scored += target.Score;
    }
    EXPECT_EQ(stage->nScore, scored);
    // The nearest target reaches the end within one step of the pace: it goes and a
    // new one starts at the start.
    ConveyorTargetBehaviour* arriving = riding.back();
    const Ref<GameObject> arrived = &arriving->gameObject();
    // The nearest target is at most one step from the end and the next one a step behind it. At 10
    // seconds for 5 targets this runs 2.2 seconds, enough for one arrival but not for two.
    game->RunSeconds(belt->BeltMoveTransit / static_cast<float>(belt->TargetCounts) + 0.2f);
    EXPECT_FALSE(arrived) << "the arrived target is gone";
    // The arrival was replaced and the hit targets were not, so three hits leave the belt three
    // short.
    EXPECT_EQ(static_cast<int>(Riding(*belt).size()), belt->TargetCounts - hits);
    // Start point and duration are both checked, because the targets of the first layout that
    // began further along have shorter transits.
    const bool newAtStart = std::ranges::any_of(Riding(*belt), [&](ConveyorTargetBehaviour* target) {
        return glm::distance(target->Translate()->vStart, belt->m_startHelper->position()) < 0.01f &&
               std::abs(1.0f / target->Translate()->fSpeed - belt->BeltMoveTransit) < 0.05f;
    });
    EXPECT_TRUE(newAtStart) << "the new target takes the whole transit from the start";
}

INSTANTIATE_TEST_SUITE_P(Table, ConveyorHits, testing::ValuesIn(hitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConveyorBeltBehaviourTest, ACopyWithoutAConveyorTargetIsPlacedAndActivatedButNeverMoves) {
    // The belt's own body: a renderer and nothing that moves.
    const GameObject* plain = &belt->m_renderer->gameObject();
    ASSERT_NE(plain, nullptr);
    const size_t before = belt->transform().Children().size();
    const Vector3 at = belt->m_startHelper->position() + Vector3(0.0f, 3.0f, 0.0f);
    belt->Create(at, 2.0f, plain);
    ASSERT_EQ(belt->transform().Children().size(), before + 1);
    ::Transform* copy = belt->transform().Children().back();
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_NEAR(glm::distance(copy->position(), at), 0.0f, 1e-4f);
    // Runs longer than the 2.0 handed to Create, so a copy that did move would have left its place
    // by now.
    game->RunSeconds(3.0f);
    EXPECT_NEAR(glm::distance(copy->position(), at), 0.0f, 1e-4f);
    // The plain copy is no conveyor target, so it neither counts as riding nor upsets the
    // replacing of those that arrive.
    EXPECT_EQ(static_cast<int>(Riding(*belt).size()), belt->TargetCounts);

    belt->Create(at, 2.0f, nullptr);
    EXPECT_EQ(belt->transform().Children().size(), before + 1) << "nothing for a missing sample";
}

TEST_F(ConveyorBeltBehaviourTest, TheBeltTextureOffsetStaysWithinZeroToOneForAnyPace) {
    // Negative paces roll the offset down through zero, and the large ones can pass more than a
    // whole turn in one long frame; both must wrap back into range.
    const float paces[] = {0.45f, -0.45f, 7.3f, -7.3f, 61.7f};
    for (const float pace : paces) {
        SCOPED_TRACE(pace);
        belt->fBeltRollSpeed = pace;
        float low = 1.0f;
        float high = 0.0f;
        for (int frame = 0; frame < 40; ++frame) {
            Time::timeScale = frame % 2 ? 20.0f : 1.0f;   // long frames too, up to the cap
            const float before = Offset(*belt);
            game->RunFrames(1);
            const float now = Offset(*belt);
            EXPECT_GE(now, 0.0f);
            EXPECT_LE(now, 1.0f);
            low = std::min(low, now);
            high = std::max(high, now);
            // The offset has to change in every frame, so a belt stuck at a limit fails even
            // though it stays in range.
            EXPECT_NE(now, before);
        }
        EXPECT_LT(low, high);
    }
    // The time scale is global and would otherwise speed up whatever runs next.
    Time::timeScale = 1.0f;
}

TEST_F(ConveyorBeltBehaviourTest, TheStagesEndTakesEveryConveyorTargetWithIt) {
    // The list is static and outlives the scene. It must hold something first, or finding it empty
    // after the unload would prove nothing.
    ASSERT_FALSE(ConveyorTargetBehaviour::ConveyorTargets.empty());
    ASSERT_TRUE(SceneManager::UnloadSceneAsync("Mini_ConveyorBelt01").IsValid());
    game->RunFrames(2);
    EXPECT_TRUE(ConveyorTargetBehaviour::ConveyorTargets.empty());
}

// The roulette scene: pockets on a turning wheel that never die.
class RouletteTargetTest : public MinigameSceneTest {};

TEST_F(RouletteTargetTest, EveryHitOnAPocketScoresAgainWithItsMarkAndPopup) {
    ASSERT_TRUE(Load("Mini_Roulette01"));
    RouletteTargetBehaviour& pocket = *GameObject::FindObjectsOfType<RouletteTargetBehaviour>().front();
    ASSERT_GT(pocket.Score, 0);
    ASSERT_TRUE(pocket.m_score || pocket.m_score_text);
    // A pocket shows its points on one of two labels, so whichever is set gets checked.
    EXPECT_EQ((pocket.m_score ? pocket.m_score : pocket.m_score_text)->text, std::to_string(pocket.Score));
    // Marks are found by the name of the effect's clone among the pocket's direct children.
    const auto marks = [&] {
        return std::ranges::count_if(pocket.transform().Children(), [](const ::Transform* child) {
            return child->gameObject().name == "Bullet_Hit_Effect(Clone)";
        });
    };
    for (int hit = 1; hit <= 3; ++hit) {
        // The same pocket is hit three times with no frame between, so no mark can expire and both
        // score and marks grow by one share per hit: a pocket of 10 gives 10, 20, 30.
        ASSERT_TRUE(pocket.OnHit(HitOn(*pocket.gameObject().GetComponentInChildren<Collider>(true))));
        EXPECT_EQ(stage->nScore, hit * pocket.Score);
        EXPECT_EQ(marks(), hit);
        EXPECT_TRUE(pocket.IsLife());
    }
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), static_cast<int>(TargetBehaviour::Targets.size()))
        << "the base hit, which kills, does not run";
    // Once its life flag is cleared by hand the pocket refuses the hit, and the score stays at
    // three times its points.
    pocket.isLife = false;
    EXPECT_FALSE(pocket.OnHit(HitOn(*pocket.gameObject().GetComponentInChildren<Collider>(true))));
    EXPECT_EQ(stage->nScore, 3 * pocket.Score);
}

}  // namespace
