/*
 * Checks which soldiers a shot's impact alerts, and how the difficulty table shapes that choice.
 * OnHit picks soldiers by their distance from the impact and queues funcCombat for each, and the
 * patterns hear of it only when later frames run the queue. The chance for a far soldier uses the
 * raid range weight, read from the table row of the stage's current level. Counting patterns take
 * the place of real ones, so an alert is recorded without starting a fight.
 */
#include "stage/targets/CombatController.h"

#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/scene/GameObject.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/DifficultController.h"
#include "stage/targets/PatternBehaviour.h"
#include "stage/targets/PatternD_Behaviour.h"
#include "tests/stage/targets/Soldiers.h"

#include <gtest/gtest.h>

namespace {

// Counts the alerts that reach it.
class CountingPattern : public PatternBehaviour {
public:
    // An alert with isHit set adds 100 instead of 1, so a total of exactly 1 shows both that a
    // single alert came and that it was not marked as a hit.
    void ON(bool isHit) override { calls += isHit ? 100 : 1; }
    int calls = 0;
};

class CombatControllerTest : public SoldierTest {
protected:
    CombatController& MakeController(float weight) {
        GameObject& object = GameObject::Create("Balance");
        DifficultController& difficulty = object.AddComponent<DifficultController>();
        // The table has a single row, so the weight applies only while the stage's level is 0. The
        // row's other value is the run speed, which plays no part in the alerts.
        difficulty.Levels = {tagDifficultLevel{5.0f, weight}};
        return object.AddComponent<CombatController>();
    }
};

TEST_F(CombatControllerTest, TheAlertChanceIsCertainWithinFiveMetresAndGrowsWithDistanceUpToAThird) {
    struct Row {
        float weight;
        float distance;
        int chance;
    };
    // Beyond 5 m the chance is distance times weight, cut to a whole number and capped at 35: 20.9
    // m at weight 1 gives 20, and 18 m at weight 2 gives 36, which becomes 35. Weight 0 silences
    // far soldiers but leaves near ones at 100.
    const Row rows[] = {
        {1.0f, 0.0f, 100},  {1.0f, 5.0f, 100},  {1.0f, 5.01f, 5},  {1.0f, 20.9f, 20},
        {1.0f, 34.9f, 34},  {1.0f, 35.0f, 35},  {1.0f, 40.0f, 35}, {2.0f, 10.0f, 20},
        {2.0f, 17.0f, 34},  {2.0f, 18.0f, 35},  {0.0f, 40.0f, 0},  {0.0f, 4.0f, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "weight " << row.weight << ", " << row.distance << " m");
        game->Restart();
        Build();
        MakeController(row.weight);
        game->RunFrames(1);
        EXPECT_EQ(CombatController::AlertChance(row.distance), row.chance);
    }
}

TEST_F(CombatControllerTest, ANearSoldierIsAlertedOnceOnTheNextFrameAndAPatternDOrAFighterIsLeftOut) {
    CombatController& controller = MakeController(0.0f);   // only the near ones react
    HumanBehaviour& near = MakeSoldier("Near", Vector3(0, 0, 40));
    HumanBehaviour& edge = MakeSoldier("Edge", Vector3(5, 0, 40));
    HumanBehaviour& beyond = MakeSoldier("Beyond", Vector3(5.1f, 0, 40));
    HumanBehaviour& waiting = MakeSoldier("PatternD", Vector3(1, 0, 40));
    HumanBehaviour& calm = MakeSoldier("Calm", Vector3(-1, 0, 40));
    CountingPattern& nearPattern = AddPattern<CountingPattern>(near);
    CountingPattern& edgePattern = AddPattern<CountingPattern>(edge);
    CountingPattern& beyondPattern = AddPattern<CountingPattern>(beyond);
    PatternD_Behaviour& d = AddPattern<PatternD_Behaviour>(waiting);
    // The long delays keep pattern D from acting by its own timer during the test, so if this
    // soldier were found fighting, only the alert could have caused it.
    d.fBeforeDelay = d.delay = 1000.0f;
    CountingPattern& calmPattern = AddPattern<CountingPattern>(calm);
    calm.allowCombat = false;
    game->RunFrames(1);

    const Vector3 impact(0, 0, 40);
    controller.OnHit(impact);
    controller.OnHit(impact);   // a second shot in the same frame
    // The queue is inspected before any frame runs. It must hold two entries after two shots, so
    // the second OnHit adds nothing for a soldier whose alert is still waiting.
    EXPECT_EQ(Queued(Callback(&controller, &CombatController::funcCombat)), 2) << "near and edge, each once";
    EXPECT_EQ(nearPattern.calls, 0) << "the alert waits for the next frame";
    game->RunFrames(2);
    EXPECT_EQ(nearPattern.calls, 1);
    EXPECT_EQ(edgePattern.calls, 1) << "exactly 5 m is near";
    EXPECT_EQ(beyondPattern.calls, 0) << "with weight 0 a far soldier never reacts";
    EXPECT_EQ(calmPattern.calls, 0) << "a soldier that may not fight is left alone";
    EXPECT_FALSE(waiting.IsCombat()) << "pattern D is never started by the alert";
}

TEST_F(CombatControllerTest, AFarSoldierReactsToAboutAThirdOfTheShotsAtFortyMetres) {
    CombatController& controller = MakeController(1.0f);
    HumanBehaviour& far = MakeSoldier("Far", Vector3(0, 0, 80));
    CountingPattern& pattern = AddPattern<CountingPattern>(far);
    game->RunFrames(1);
    constexpr int shots = 1000;
    // The impact is 40 m from the soldier, where the chance is capped at 35 %, so about 350 of the
    // 1000 shots should alert it. The counting pattern never starts a fight, which leaves the
    // soldier open to an alert from every shot.
    for (int i = 0; i < shots; ++i) {
        controller.OnHit(Vector3(0, 0, 40));
        game->RunFrames(2);   // the alert of this shot runs before the next one
    }
    game->RunFrames(1);
    EXPECT_GT(pattern.calls, shots * 30 / 100);
    EXPECT_LT(pattern.calls, shots * 40 / 100);
}

TEST_F(CombatControllerTest, TheDifficultyRowsAnswerTheirDefaultsOutsideTheTable) {
    // This has to come before the controller is made, since it checks the speed answered when
    // there is none.
    EXPECT_FLOAT_EQ(DifficultController::GetRunSpeed(), 5.0f) << "no controller";
    GameObject& object = GameObject::Create("Difficulty");
    DifficultController& difficulty = object.AddComponent<DifficultController>();
    difficulty.Levels = {tagDifficultLevel{6.0f, 1.5f}, tagDifficultLevel{7.0f, 2.0f}};
    struct Row {
        int level;
        float speed;
        float weight;
    };
    // Levels 0 and 1 read their own rows. Level 2 is one past the end and -1 is below the start;
    // for both, Get answers null and the static getters fall back to speed 5 and weight 1.
    for (const Row& row : {Row{0, 6.0f, 1.5f}, Row{1, 7.0f, 2.0f}, Row{2, 5.0f, 1.0f}, Row{-1, 5.0f, 1.0f}}) {
        SCOPED_TRACE(row.level);
        stage->nDifficultLevel = row.level;
        EXPECT_EQ(difficulty.Get(row.level) != nullptr, row.level == 0 || row.level == 1);
        EXPECT_FLOAT_EQ(DifficultController::GetRunSpeed(), row.speed);
        EXPECT_FLOAT_EQ(DifficultController::GetRaidRangeWeight(), row.weight);
    }
}

}  // namespace
