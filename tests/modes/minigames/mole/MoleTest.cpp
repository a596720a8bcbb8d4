/*
 * Plays waves of moles in the six-hole scene and checks their worth, their timing and what a hit
 * does to the whole wave. Mole::Actives lists the raised moles in the order they rose, and a
 * mole's place in it decides its points. The controller raises a new wave in the frame after the
 * last mole is hidden, which EndTheWave uses to step from wave to wave. Shots go straight to
 * OnHit, so no aiming is involved.
 */
#include "modes/minigames/mole/Mole.h"

#include "framework/components/VibrateBehaviour.h"
#include "modes/minigames/mole/MoleController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Minigame::Mole;

// The mole scene of the game: six holes, a mole in each.
class MoleTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        MinigameSceneTest::SetUp();
        ASSERT_TRUE(Load("Mini_Mole01"));
        controller = GameObject::FindObjectsOfType<MoleController>().front();
        // A wave can raise up to five different moles, so fewer would make the wave sizes below
        // impossible.
        ASSERT_GE(controller->Moles.size(), 5u);
    }
    static bool Shot(Mole& mole) { return mole.OnHit(HitOn(*mole.gameObject().GetComponentInChildren<Collider>(true))); }
    // The colour of the first material tells the alive look from the dead one; the search includes
    // inactive objects, so it works on a hidden mole too.
    static Color Look(Mole& mole) {
        return mole.gameObject().GetComponentInChildren<Renderer>(true)->materials().front()->color;
    }
    // Sends the whole wave down at once, as its last sinking frame does.
    void EndTheWave() {
        // Hiding a mole changes Mole::Actives, so the loop runs over a copy.
        const std::vector<Ref<Mole>> wave = Mole::Actives;
        for (const Ref<Mole>& mole : wave) mole->gameObject().SetActive(false);
        game->RunFrames(1);
    }

    MoleController* controller = nullptr;
};

TEST_F(MoleTest, EachWaveRaisesThreeToFiveMolesWorthTenTwentyThirtyThenTenEach) {
    // Indexed by how many moles were already up: a wave of four is worth 10, 20, 30 and 10.
    const int scoreByRaised[] = {10, 20, 30, 10, 10};
    std::set<size_t> sizes;
    // Thirty waves give each size from three to five room to turn up, which the last check needs.
    for (int wave = 0; wave < 30; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_FALSE(Mole::Actives.empty()) << "a wave rises as soon as every mole is down";
        sizes.insert(Mole::Actives.size());
        std::set<const Mole*> distinct;
        for (size_t i = 0; i < Mole::Actives.size(); ++i) {
            Mole& mole = *Mole::Actives[i];
            distinct.insert(&mole);
            EXPECT_EQ(mole.Score, scoreByRaised[i]) << "the mole raised with " << i << " already up";
            EXPECT_EQ(mole.m_score->text, std::to_string(mole.Score));
            EXPECT_TRUE(mole.IsLife());
            EXPECT_EQ(mole.GetAction(), ACTION::IN);
        }
        EXPECT_EQ(distinct.size(), Mole::Actives.size());
        EndTheWave();
    }
    EXPECT_EQ(sizes, (std::set<size_t>{3, 4, 5}));
}

TEST_F(MoleTest, TheFirstWaveRisesInTheFirstFrameFromHiddenMoles) {
    for (const Ref<Mole>& mole : controller->Moles) {
        const bool raised = mole->gameObject().activeSelf();
        // Being active and being listed must agree both ways: no hidden mole in the list and no
        // raised one outside it.
        EXPECT_EQ(std::find(Mole::Actives.begin(), Mole::Actives.end(), mole) != Mole::Actives.end(), raised);
        if (!raised) {
            EXPECT_FLOAT_EQ(mole->transform().localPosition.get().y, mole->fStart);
        }
    }
}

TEST_F(MoleTest, AMoleRisesStaysUpFiveSecondsAndSinksStillAliveUntilHidden) {
    Mole& mole = *Mole::Actives.front();
    const auto y = [&] { return mole.transform().localPosition.get().y; };
    game->RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(y(), mole.fEnd);
    // The phase turns to OUT as soon as the mole is up, so OUT covers the rest as well as the
    // sinking.
    EXPECT_EQ(mole.GetAction(), ACTION::OUT);
    game->RunSeconds(4.8f);   // 5.2 s in: up
    EXPECT_FLOAT_EQ(y(), mole.fEnd);
    // Now 5.4 s in, past the rest but not yet down, so the height lies strictly between the two
    // ends.
    game->RunSeconds(0.2f);   // sinking
    EXPECT_LT(y(), mole.fEnd);
    EXPECT_GT(y(), mole.fStart);
    EXPECT_TRUE(mole.IsLife());
    const int before = stage->nScore;
    EXPECT_TRUE(Shot(mole)) << "a sinking mole can still be hit";
    EXPECT_EQ(stage->nScore - before, mole.Score);
}

TEST_F(MoleTest, AHitScoresOneMoleShakesItAndSendsTheWholeWaveDownUnscorable) {
    ASSERT_GE(Mole::Actives.size(), 3u);
    game->RunSeconds(0.5f);   // the wave is up
    const std::vector<Ref<Mole>> wave = Mole::Actives;
    // The second mole raised is worth 20, hence the score expected below.
    Mole& struck = *wave[1];
    const Color alive = Look(struck);
    ASSERT_TRUE(Shot(struck));
    EXPECT_EQ(stage->nScore, 20);
    EXPECT_TRUE(struck.m_vibrate->IsAction());
    EXPECT_NE(Look(struck), alive) << "the dead look";
    for (const Ref<Mole>& mole : wave) {
        SCOPED_TRACE(mole->gameObject().name);
        EXPECT_FALSE(mole->IsLife());
        EXPECT_EQ(mole->GetAction(), ACTION::OUT);
        // A delay of zero cuts short what is left of the five seconds' rest, so the others have
        // nothing to wait for before they sink.
        EXPECT_FLOAT_EQ(mole->delay, 0.0f);
        if (mole != Ref<Mole>(&struck)) {
            EXPECT_FALSE(Shot(*mole));
        }
    }
    EXPECT_EQ(stage->nScore, 20) << "one wave gives one score";
    // The struck mole stays up while it shakes, then sinks at once.
    const float up = struck.transform().localPosition.get().y;
    game->RunFrames(2);
    EXPECT_FLOAT_EQ(struck.transform().localPosition.get().y, up);
    ASSERT_TRUE(game->RunUntil([&] { return !struck.gameObject().activeSelf(); }, 240));
    EXPECT_FLOAT_EQ(struck.transform().localPosition.get().y, struck.fStart);

    // Its next rise gives it back its alive look.
    ASSERT_TRUE(game->RunUntil([&] { return struck.gameObject().activeSelf(); }, 6000));
    EXPECT_EQ(Look(struck), alive);
}

TEST_F(MoleTest, AWaveWithTooFewMolesToDrawRisesWithFewer) {
    EndTheWave();
    EndTheWave();
    // Only two moles are left to draw from, below the usual three. Once the wave now up has ended,
    // the next must rise with both, worth 10 and 20, and not wait for a third.
    controller->Moles.resize(2);
    EndTheWave();
    EXPECT_EQ(Mole::Actives.size(), 2u);
    EXPECT_EQ(Mole::Actives[0]->Score, 10);
    EXPECT_EQ(Mole::Actives[1]->Score, 20);
}

}  // namespace
