/*
 * Checks how waves of fruits are thrown and how one shot takes a whole line of them, in a small
 * scene with five fruits. The controller's Fruits lists all five, while Fruit::Actives holds the
 * ones in the air, and the tests read the state of a wave from there. Chain tests first clear the
 * air with Hold, then place fruits at known depths and call OnHit directly. A new wave comes in a
 * frame that finds every fruit down, so running a frame at the wrong moment would change the
 * setup.
 */
#include "modes/minigames/fruit/Fruit.h"

#include "modes/minigames/fruit/FruitController.h"
#include "modes/minigames/fruit/FruitStageBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/StageBehaviour.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace Minigame::Fruit;

// The fruit fixture: a camera at (0, 10, -20) looking along +z, and five fruits worth
// 0, 10, 20, 30 and 30 under the controller of a fruit stage.
class FruitTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("fruit"); }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Fruit");
        // The first wave must be up before a test starts, as the tests read Fruit::Actives without
        // running further frames.
        game->RunFrames(2);
        stage = StageBehaviour::Get();
        ASSERT_NE(dynamic_cast<FruitStageBehaviour*>(stage), nullptr);
        ASSERT_NE(FruitController::This.Get(), nullptr);
        ASSERT_EQ(FruitController::This->Fruits.size(), 5u);
    }
    static Fruit& Named(const std::string& name) {
        for (const Ref<Fruit>& fruit : FruitController::This->Fruits)
            if (fruit->gameObject().name == name) return *fruit;
        // A reference has to be returned even for an unknown name, so the failure is recorded and
        // the first fruit stands in; SetUp has asserted that the list is not empty.
        ADD_FAILURE() << "no fruit " << name;
        return *FruitController::This->Fruits.front();
    }
    // A multiset, because two fruits are worth 30 and a plain set would hide the second.
    static std::multiset<int> ThrownScores() {
        std::multiset<int> scores;
        for (const Ref<Fruit>& fruit : Fruit::Actives) scores.insert(fruit->Score);
        return scores;
    }
    // Lands every thrown fruit and holds the named ones still at the given depths on
    // the line through the middle of the screen.
    void Hold(const std::map<std::string, float>& depths) {
        for (const Ref<Fruit>& fruit : FruitController::This->Fruits) {
            const auto at = depths.find(fruit->gameObject().name);
            if (at == depths.end()) {
                fruit->gameObject().SetActive(false);
                continue;
            }
            // ON comes before the position and the delay, so that the values set here are the ones
            // that last. The delay of 100 seconds keeps the fruit waiting, and a waiting fruit
            // does not move.
            if (!fruit->gameObject().activeSelf()) fruit->ON();
            fruit->transform().SetPosition(Vector3(0.0f, 10.0f, at->second));
            fruit->delay = 100.0f;
        }
    }

    StageBehaviour* stage = nullptr;
};

TEST_F(FruitTest, AWaveThrowsOneFruitOfEachScoreUpFromTheBottomTowardsTheMiddle) {
    // Four of the five fruits fly: one of the two worth 30 stays idle.
    EXPECT_EQ(ThrownScores(), (std::multiset<int>{0, 10, 20, 30}));
    for (const Ref<Fruit>& fruit : Fruit::Actives) {
        SCOPED_TRACE(fruit->gameObject().name);
        const Vector3 at = fruit->transform().position();
        EXPECT_GE(std::abs(at.x), 3.5f);
        EXPECT_LE(std::abs(at.x), 6.5f);
        EXPECT_FLOAT_EQ(at.z, 30.0f) << "the depth stays";
        // The sideways speed is a quarter of the distance to the middle, with the sign turned: a
        // fruit at x = 4 gets -1, one at x = -6 gets 1.5.
        EXPECT_FLOAT_EQ(fruit->vDirection.x, -0.25f * at.x);
        EXPECT_GE(fruit->vDirection.y, 14.5f);
        EXPECT_LE(fruit->vDirection.y, 16.5f);
        EXPECT_GE(fruit->delay, 0.0f);
        EXPECT_LE(fruit->delay, 1.0f);
    }
}

TEST_F(FruitTest, AFruitRisesFloatsNearTheTopFallsAndVanishesBelowTheBottomBeforeTheNextWave) {
    Fruit& fruit = *Fruit::Actives.front();
    fruit.delay = 0.0f;
    float top = 0.0f;
    const bool gone = game->RunUntil([&] {
        // The condition also records the peak height each time it is polled. The limit of 1200
        // turns a fruit that never lands into a failure instead of an endless wait.
        top = std::max(top, fruit.transform().position().y);
        return !fruit.gameObject().activeSelf();
    }, 1200);
    ASSERT_TRUE(gone);
    EXPECT_GT(top, Fruit::Bottom + 8.0f);
    EXPECT_LT(fruit.transform().position().y, Fruit::Bottom);

    // The next wave comes only once every fruit is down.
    const std::vector<Ref<Fruit>> rest = Fruit::Actives;
    ASSERT_FALSE(rest.empty());
    // This frame runs with other fruits still up, so the landed one must stay down; only after the
    // rest are hidden does a frame bring a full wave.
    game->RunFrames(1);
    EXPECT_FALSE(fruit.gameObject().activeSelf());
    for (const Ref<Fruit>& other : rest) other->gameObject().SetActive(false);
    game->RunFrames(1);
    EXPECT_EQ(ThrownScores(), (std::multiset<int>{0, 10, 20, 30}));
}

struct ChainCase {
    const char* name;
    std::map<std::string, float> held;   // fruits held on the line and their depths
    const char* shot;                    // the fruit the player's shot hits
    int scored;
};

// The score is the sum over the line, whichever fruit is struck: 10 + 20 + 30 = 60 when the
// farthest is shot, and 0 + 30 = 30 when the worthless one is.
const ChainCase chainCases[] = {
    {"TwoOnTheLine", {{"Ten", 20.0f}, {"Twenty", 40.0f}}, "Ten", 30},
    {"ThreeOnTheLineFromTheFarOne", {{"Ten", 20.0f}, {"Twenty", 40.0f}, {"Thirty", 60.0f}}, "Thirty", 60},
    {"TheNoughtPassesTheShotOn", {{"Nothing", 20.0f}, {"Thirty", 40.0f}}, "Nothing", 30},
    {"OneAlone", {{"Twenty", 40.0f}}, "Twenty", 20},
};

class FruitChains : public FruitTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(FruitChains, OneShotTakesEveryFruitOnItsLine) {
    const ChainCase& row = GetParam();
    Hold(row.held);
    // A fruit beside the line stays in the air.
    Fruit& beside = Named("Thirty2");
    beside.ON();
    // Same height and a depth among the held ones, but 3 units to the side, so only its distance
    // from the line spares it.
    beside.transform().SetPosition(Vector3(3.0f, 10.0f, 30.0f));
    beside.delay = 100.0f;
    Fruit& shot = Named(row.shot);

    ASSERT_TRUE(shot.OnHit(RaycastHit{.point = shot.transform().position(), .collider = shot.Collider(),
                                      .transform = &shot.transform()}));
    EXPECT_EQ(stage->nScore, row.scored);
    for (const auto& [name, depth] : row.held) {
        (void)depth;
        SCOPED_TRACE(name);
        // OnHit was called on one fruit only; the others must have been taken through it.
        Fruit& fruit = Named(name);
        EXPECT_FALSE(fruit.gameObject().activeSelf());
        EXPECT_FALSE(fruit.IsLife());
    }
    EXPECT_TRUE(beside.gameObject().activeSelf());
    EXPECT_TRUE(beside.IsLife());
    EXPECT_FALSE(shot.OnHit(RaycastHit{.point = shot.transform().position(), .collider = shot.Collider(),
                                       .transform = &shot.transform()}))
        << "a taken fruit scores once";
}

INSTANTIATE_TEST_SUITE_P(Table, FruitChains, testing::ValuesIn(chainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FruitTest, AFruitStillWaitingToBeThrownSitsAtTheBottomAndCanBeHitThere) {
    Fruit& fruit = *Fruit::Actives.front();
    // Of the half second's wait 0.2 s is left after the 0.3 s run, so the position must be exactly
    // unchanged.
    fruit.delay = 0.5f;
    const Vector3 at = fruit.transform().position();
    game->RunSeconds(0.3f);
    EXPECT_EQ(fruit.transform().position(), at);
    EXPECT_FLOAT_EQ(at.y, Fruit::Bottom);
    ASSERT_TRUE(fruit.OnHit(RaycastHit{.point = at, .collider = fruit.Collider(), .transform = &fruit.transform()}));
    EXPECT_EQ(stage->nScore, fruit.Score);
}

TEST_F(FruitTest, AScoreWithNoIdleFruitWithinTheDrawsIsLeftOutOfTheWave) {
    // Everything is landed and no frame runs in this test, so the only fruits in the air are those
    // that the ActionStart calls throw.
    Hold({});
    // This was the only fruit worth 20, so a request for that score now has nothing to find.
    Named("Twenty").Score = 25;
    FruitController::This->ActionStart(20, 1);
    EXPECT_TRUE(Fruit::Actives.empty());
    FruitController::This->ActionStart(30, 2);
    EXPECT_EQ(ThrownScores(), (std::multiset<int>{30, 30}));
    FruitController::This->ActionStart(30, 1);
    EXPECT_EQ(ThrownScores(), (std::multiset<int>{30, 30})) << "both fruits of 30 are in the air";
}

}  // namespace
