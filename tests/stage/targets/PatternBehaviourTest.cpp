/*
 * Drives soldiers through their attack patterns in simulated time and checks when bouts begin and
 * end, what is queued and what outlives a bout. A test makes a soldier with MakeSoldier, attaches
 * a pattern with AddPattern, sets its fields and its delay, and then steps the engine or calls ON
 * itself. ON(true) stands for a hit and ON(false) for an unprovoked call. The bout is fought by a
 * copy reached through Combat()->Human(), so the tests look at the original soldier and the copy
 * separately.
 */
#include "stage/targets/PatternBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/services/ABTest.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "stage/level/Stage.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/PatternA_Behaviour.h"
#include "stage/targets/PatternB_Behaviour.h"
#include "stage/targets/PatternC_Behaviour.h"
#include "stage/targets/PatternD_Behaviour.h"
#include "stage/targets/WildBalanceController.h"
#include "tests/stage/targets/Soldiers.h"

#include <gtest/gtest.h>

namespace {

// Adds a stopwatch to the soldier fixture. It steps one frame at a time, so a result is exact only
// to a frame, and it returns 0 when the soldier is already in the wanted state. Running into the
// limit is no failure here: the call then returns about the limit, so the caller has to check the
// seconds or the state.
class PatternBehaviourTest : public SoldierTest {
protected:
    // Steps until the soldier's fight starts or ends (as `fighting`); the seconds it took.
    float SecondsUntil(HumanBehaviour& soldier, bool fighting, float limit = 60.0f) {
        const float start = Time::time;
        while (soldier.IsCombat() != fighting && Time::time - start < limit) game->RunFrames(1);
        return Time::time - start;
    }
};

TEST_F(PatternBehaviourTest, TheCombatTimeComesFromTheBalanceControllerAndGrowsEveryFiveLevels) {
    struct Row {
        const char* name;
        bool controller;
        bool upgrade;
        int level;
        float seconds;
    };
    // Without a controller the time is 3 s whatever the upgrade says. With one, the plain case
    // takes its AB2_EnemyAttackTime, and the upgrade gives 2 s plus 0.1 s for each five full
    // levels: level 4 has none and stays at 2.0, level 14 has two and gives 2.2.
    const Row rows[] = {
        {"no controller", false, false, 0, 3.0f},        {"no controller, upgrade", false, true, 12, 3.0f},
        {"plain", true, false, 12, 4.0f},                {"upgrade, level 4", true, true, 4, 2.0f},
        {"upgrade, level 5", true, true, 5, 2.1f},       {"upgrade, level 14", true, true, 14, 2.2f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts in a new world, so a controller made for one row cannot answer for the
        // next. Build has to follow the restart, because the restart takes the fixture's objects
        // with it.
        game->Restart();
        Build();
        Stage::Initialize();
        GameBehaviour::stageIndex = row.level;
        ABTest::CombatUpgrade = row.upgrade;
        if (row.controller) GameObject::Create("Balance").AddComponent<WildBalanceController>().AB2_EnemyAttackTime = 4.0f;
        EXPECT_NEAR(PatternBehaviour::GetCombatTime(), row.seconds, 1e-5f);
    }
}

TEST_F(PatternBehaviourTest, PatternBFightsOnItsTimerCountedFromTheTakesBeginning) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    PatternB_Behaviour& pattern = AddPattern<PatternB_Behaviour>(soldier);
    pattern.n공격_여부 = PatternB_Behaviour::공격_여부::선공;
    pattern.fBeforeDelay = 4.0f;
    pattern.SetDelay(4.0f);
    // The 10 s spent disabled are longer than the 4 s delay, so a timer that ran while disabled
    // would start the fight at once and fail the lower bound of 3.9 s.
    pattern.SetEnabled(false);
    game->RunSeconds(10.0f);   // the take has not begun: this time does not count
    pattern.SetEnabled(true);   // as the take enables its humans' patterns
    pattern.OnActive();
    const float wait = SecondsUntil(soldier, true);
    EXPECT_GT(wait, 3.9f);
    EXPECT_LT(wait, 4.1f);
    CombatBehaviour* combat = soldier.Combat();
    ASSERT_NE(combat, nullptr);
    // The first shot a second after the fight began, through the queue.
    const int before = Bullets();
    // SecondsUntil returned on the frame the fight began, so these checks fall 0.9 s and 1.1 s
    // into the bout, on either side of the shot at one second.
    game->RunSeconds(0.9f);
    EXPECT_EQ(Bullets(), before);
    game->RunSeconds(0.2f);
    EXPECT_EQ(Bullets(), before + 1);
    // The pattern is read from the copy, not from the soldier it was added to. Its timer was set
    // to the combat time plus fAfterDelay and has run for the 0.9 + 0.2 = 1.1 s stepped above.
    auto* fighting = dynamic_cast<PatternB_Behaviour*>(combat->Human()->Pattern());
    ASSERT_NE(fighting, nullptr);
    EXPECT_NEAR(fighting->delay, PatternBehaviour::GetCombatTime() + fighting->fAfterDelay - 1.1f, 0.05f)
        << "the copy's timer waits for the bout and the pause after it";
}

TEST_F(PatternBehaviourTest, APatternBBoutEndsWithARunAndTheSoldierAtTheNewSpotTakesOverTheTimer) {
    ABTest::Navmesh = true;
    MakeGround();
    HumanBehaviour& from = MakeSoldier("From", Vector3(0, 0, 40), {.spot = true, .agent = true, .group = "g"});
    HumanBehaviour& to = MakeSoldier("To", Vector3(8, 0, 40), {.spot = true, .agent = true, .group = "g"});
    // MakeSoldier leaves always false on both spots. Setting it on From alone keeps that soldier
    // in view while To waits hidden as the free spot of the same group.
    from.Hideseek()->always = true;
    PatternB_Behaviour& pattern = AddPattern<PatternB_Behaviour>(from);
    pattern.n공격_여부 = PatternB_Behaviour::공격_여부::선공;
    // An unusual value, so that finding 12 on the other soldier's pattern later shows that the
    // settings were carried over.
    pattern.fAfterDelay = 12.0f;
    pattern.SetDelay(1.0f);
    game->RunFrames(2);
    ASSERT_FALSE(to.gameObject().activeSelf()) << "the free spot waits hidden";
    ASSERT_NEAR(SecondsUntil(from, true), 1.0f, 0.1f);
    HumanBehaviour* copy = from.Combat()->Human();
    ASSERT_NE(copy, &from);
    // After the bout the copy runs for the free spot, and the soldier there takes over.
    ASSERT_TRUE(game->RunUntil([&] { return to.gameObject().activeSelf(); }, 60 * 20));
    // Measured from the start of the world: 1 s of delay, 3 s of bout as there is no controller,
    // and 8 / 5 = 1.6 s of running make about 5.6 s, with a second of slack either way.
    EXPECT_NEAR(Time::time, 1.0f + PatternBehaviour::GetCombatTime() + 8.0f / 5.0f, 1.0f)
        << "the bout, then 8 m at the run speed of 5 m/s";
    auto* taken = dynamic_cast<PatternB_Behaviour*>(to.Pattern());
    ASSERT_NE(taken, nullptr) << "the soldier at the new spot carries the pattern";
    EXPECT_EQ(taken->n공격_여부, PatternB_Behaviour::공격_여부::선공);
    EXPECT_FLOAT_EQ(taken->fAfterDelay, 12.0f);
    EXPECT_FALSE(from.gameObject().activeSelf());
    game->RunFrames(1);
    EXPECT_EQ(GameObject::Find("From(Clone)"), nullptr) << "the runner is gone";
}

// The calls come at 1.0, 1.4 and 1.6 s. The first starts the half-second window although it leads
// to no fight, and the second falls inside it. The third is only 0.2 s after the second but 0.6 s
// after the first, so it passes only if an ignored call does not restart the window.
TEST_F(PatternBehaviourTest, PatternBIgnoresASecondCallWithinHalfASecondAndHitOnlyFightersWaitForAHit) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    PatternB_Behaviour& pattern = AddPattern<PatternB_Behaviour>(soldier);
    pattern.n공격_여부 = PatternB_Behaviour::공격_여부::후공;
    // Puts the pattern's own timer far beyond the test, so only the calls to ON can start a fight.
    pattern.SetDelay(1000.0f);
    game->RunSeconds(1.0f);
    pattern.ON(false);
    EXPECT_FALSE(soldier.IsCombat()) << "후공 does not fight unprovoked";
    game->RunSeconds(0.4f);
    pattern.ON(true);
    EXPECT_FALSE(soldier.IsCombat()) << "within half a second of the last call";
    game->RunSeconds(0.2f);
    pattern.ON(true);
    EXPECT_TRUE(soldier.IsCombat()) << "a hit makes it fight";
}

// The unprovoked call is followed at once by the hit, which must still start the fight: unlike
// pattern B, no waiting time lies between the two calls.
TEST_F(PatternBehaviourTest, PatternAReactsToHitsOnlyAndPlansTheRunAfterTheBout) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    PatternA_Behaviour& pattern = AddPattern<PatternA_Behaviour>(soldier);
    pattern.n공격_순서 = PatternA_Behaviour::공격_순서::이동전;
    game->RunFrames(1);
    pattern.ON(false);
    EXPECT_FALSE(soldier.IsCombat());
    pattern.ON(true);
    ASSERT_TRUE(soldier.IsCombat());
    // No frame runs after the hit, so both records are still waiting in the queue. One is the run
    // planned by the pattern, the other the first shot planned by the copy's CombatBehaviour, and
    // a count of 1 also rules out a doubled record.
    EXPECT_EQ(Queued(Callback(&pattern, &PatternA_Behaviour::funcHideandseek)), 1);
    EXPECT_EQ(Queued(Callback(soldier.Combat(), &CombatBehaviour::funcFire)), 1);
}

TEST_F(PatternBehaviourTest, PatternCNeverFights) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    AddPattern<PatternC_Behaviour>(soldier);
    EXPECT_TRUE(soldier.allowCombat);
    // The flag is still true right after the pattern is added and falls within the first frame, so
    // code that reads it earlier sees a soldier that may fight.
    game->RunFrames(1);
    EXPECT_FALSE(soldier.allowCombat);
}

TEST_F(PatternBehaviourTest, PatternDAlternatesABoutOfTheCombatTimeWithAPause) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    PatternD_Behaviour& pattern = AddPattern<PatternD_Behaviour>(soldier);
    pattern.fBeforeDelay = 6.0f;
    pattern.fAfterDelay = 5.0f;
    pattern.SetDelay(6.0f);
    game->RunFrames(1);
    const float combat = PatternBehaviour::GetCombatTime();
    struct Phase {
        bool fighting;
        float seconds;
    };
    // Each entry is the wait for the next change, counted from the one before, so small frame
    // errors do not add up. The first wait is the delay of 6 s set above; later pauses last
    // fAfterDelay, 5 s, and each bout lasts the combat time.
    const Phase phases[] = {{true, 6.0f}, {false, combat}, {true, 5.0f}, {false, combat}, {true, 5.0f}};
    for (const Phase& phase : phases) {
        SCOPED_TRACE(testing::Message() << (phase.fighting ? "until a bout" : "until the pause"));
        const float took = SecondsUntil(soldier, phase.fighting);
        EXPECT_NEAR(took, phase.seconds, 0.1f);
    }
    // The bout is fought by a copy that gives its life back.
    EXPECT_TRUE(soldier.IsCombat());
    HumanBehaviour* copy = soldier.Combat()->Human();
    ASSERT_NE(copy, &soldier);
    // The wound goes to the copy alone. The original's life must match it once the bout is over,
    // which shows that damage survives the change back from copy to soldier.
    copy->Life(-0.25f);
    const float left = copy->fLife;
    SecondsUntil(soldier, false);
    EXPECT_FLOAT_EQ(soldier.fLife, left);
}

TEST_F(PatternBehaviourTest, PatternDAlreadyFightingWritesTheLineAndFightsNoSecondBout) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    PatternD_Behaviour& pattern = AddPattern<PatternD_Behaviour>(soldier);
    pattern.SetDelay(1000.0f);
    game->RunFrames(1);
    // Starts a bout directly, without the pattern, whose timer is set far away. The following
    // ON(false) therefore meets a soldier who is already fighting and may only write to the log.
    ASSERT_NE(soldier.OnCombat(), nullptr);
    const size_t copies = GameObject::FindObjectsOfType<CombatBehaviour>().size();
    pattern.ON(false);
    EXPECT_EQ(GameObject::FindObjectsOfType<CombatBehaviour>().size(), copies);
    EXPECT_TRUE(game->log.Contains("! => Soldier (PatternD_Behaviour)"));
}

// The enum value serves as the index into the name table, so the table has to keep the order of
// the enum, and the names have to match the content's spelling exactly.
TEST_F(PatternBehaviourTest, TheKoreanNamesAreTheContentsNames) {
    PatternB_Behaviour::공격_여부 first = PatternB_Behaviour::공격_여부::선공;
    PatternA_Behaviour::공격_순서 after = PatternA_Behaviour::공격_순서::이동후;
    EXPECT_EQ(std::string(EnumNames<PatternB_Behaviour::공격_여부>::values[static_cast<int>(first)].name), "선공");
    EXPECT_EQ(std::string(EnumNames<PatternA_Behaviour::공격_순서>::values[static_cast<int>(after)].name), "이동후");
}

}  // namespace
