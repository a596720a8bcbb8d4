/*
 * Exercises a soldier's fight from its start to its end: who fights, when it shoots or runs for
 * cover, how its misses are counted and how its bullets fly. OnCombat either puts the fighter on a
 * copy that stands in for the soldier or, for one whose agent is under way, on the soldier itself.
 * Tests of chance repeat an action many times and check a range, and they write the fighter's
 * phase, age and delay directly to reach a case without waiting. Table tests that restart the game
 * must call Build again before they make any soldier.
 */
#include "stage/targets/CombatBehaviour.h"

#include "framework/components/AnimatorBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/LAYER.h"
#include "stage/targets/EnemyBulletBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/PatternB_Behaviour.h"
#include "tests/stage/targets/Soldiers.h"

#include <gtest/gtest.h>

namespace {

class CombatBehaviourTest : public SoldierTest {};

// A hiding spot that records the runs asked of it and lets them succeed or fail.
class RecordingSpot : public HideAndSeekBehaviour {
public:
    // Each request is noted before it is answered, so a refused run still counts as a try. A
    // non-null human stands for a run that began, and null for a spot that found no destination.
    HumanBehaviour* ON(bool useDupulication, bool isHit) override {
        asked.push_back({useDupulication, isHit});
        return runs ? m_humanbehaviour.Get() : nullptr;
    }
    // Holds the two arguments of each call in order: useDupulication first, then isHit.
    std::vector<std::pair<bool, bool>> asked;
    bool runs = false;
};

TEST_F(CombatBehaviourTest, AStandingSoldierIsReplacedByAFightingCopyThatGivesItsLifeBackAtTheEnd) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(3, 0, 40));
    PatternB_Behaviour& pattern = AddPattern<PatternB_Behaviour>(soldier);
    // An unusual value, so that finding it on the copy's pattern shows that the state was carried
    // over.
    pattern.fAfterDelay = 7.0f;
    game->RunFrames(1);
    soldier.fLife = 2.0f;
    soldier.fLifeMax = 2.0f;

    CombatBehaviour* combat = soldier.OnCombat();
    ASSERT_NE(combat, nullptr);
    HumanBehaviour* copy = combat->Human();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &soldier) << "a standing soldier fights through a copy";
    EXPECT_EQ(copy->Origin(), &soldier);
    EXPECT_FALSE(soldier.gameObject().activeSelf()) << "the copy takes its place";
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_TRUE(soldier.IsCombat()) << "the soldier counts as fighting while its copy fights";
    EXPECT_EQ(soldier.OnCombat(), nullptr) << "a fighting soldier starts no second fight";
    EXPECT_EQ(copy->OnCombat(), nullptr);
    EXPECT_FLOAT_EQ(copy->fLife, 2.0f);
    auto* copied = dynamic_cast<PatternB_Behaviour*>(copy->Pattern());
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->fAfterDelay, 7.0f) << "the copy's pattern has the soldier's state";

    game->RunFrames(2);
    // The height is dropped from the comparison because the soldier turns on the level ground. A
    // dot product above 0.99 allows roughly eight degrees between its facing and the player.
    const Vector3 toPlayer = glm::normalize(rig->transform().position() - copy->Transform()->position());
    EXPECT_GT(glm::dot(copy->Transform()->forward(), Vector3(toPlayer.x, 0.0f, toPlayer.z)), 0.99f)
        << "the fighter turns to the player";
    EXPECT_TRUE(copy->Animator()->IsBool("Shot_Stand"));
    EXPECT_EQ(copy->Animator()->GetRuntimeAnimatorController()->GetName(), "Wild_Enemy_Animation");

    // The wound goes to the copy alone. Its life falls from 2.0 to 1.5, and ending the fight must
    // write that 1.5 back to the original, which was inactive all the while.
    copy->Life(-0.5f);
    combat->Destroy();
    game->RunFrames(1);
    EXPECT_TRUE(soldier.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(soldier.fLife, 1.5f) << "the copy's life is handed back";
    EXPECT_FALSE(soldier.IsCombat());
    EXPECT_EQ(GameObject::Find("Soldier(Clone)"), nullptr) << "the copy is gone";
}

TEST_F(CombatBehaviourTest, ARunningSoldierFightsOnItsOwnObjectAndHiddenOrDeadOnesDoNotFight) {
    MakeGround();
    HumanBehaviour& runner = MakeSoldier("Runner", Vector3(0, 0, 40), {.agent = true});
    HumanBehaviour& hidden = MakeSoldier("Hidden", Vector3(4, 0, 40));
    HumanBehaviour& dead = MakeSoldier("Dead", Vector3(-4, 0, 40));
    game->RunFrames(1);
    HumanNavmeshBehaviour* agent = runner.Agent(true);
    ASSERT_NE(agent, nullptr);
    // Having an agent is not enough: its object must be active for the soldier to count as
    // running. OnCombat then adds the fighter to the runner's own object and makes no copy.
    agent->gameObject().SetActive(true);   // the agent is under way
    CombatBehaviour* combat = runner.OnCombat();
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(&combat->gameObject(), &runner.gameObject());
    EXPECT_EQ(combat->Human(), &runner);

    hidden.gameObject().layer = LAYER::UNRENDER;
    EXPECT_EQ(hidden.OnCombat(), nullptr) << "a cinematic's enemy waits for its shot";
    dead.funcDead();
    EXPECT_EQ(dead.OnCombat(), nullptr);
}

TEST_F(CombatBehaviourTest, TheFighterActsAfterOneToThreeSecondsThenEveryThreeToFive) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    game->RunFrames(1);
    CombatBehaviour* combat = soldier.OnCombat();
    ASSERT_NE(combat, nullptr);
    EXPECT_GE(combat->delay, 1.0f);
    EXPECT_LE(combat->delay, 3.0f);
    std::vector<float> shots;
    int before = Bullets();
    const float start = Time::time;
    // Frames run one at a time so that each shot is dated to the frame in which it appears. The
    // bullet count is taken anew every frame, so a count that falls when old bullets vanish does
    // not hide the next shot.
    while (Time::time - start < 30.0f) {
        game->RunFrames(1);
        if (const int now = Bullets(); now > before) shots.push_back(Time::time - start);
        before = Bullets();
    }
    // Six is the fewest that 30 s can hold: with the longest waits the shots fall at 3, 8, 13, 18,
    // 23 and 28 s.
    ASSERT_GE(shots.size(), 6u);
    EXPECT_GE(shots[0], 1.0f);
    // The upper bounds carry a tenth of a second of slack because a shot happens on the first
    // frame after its delay has run out. The lower bounds need none, since a shot is never early.
    EXPECT_LE(shots[0], 3.1f);
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 3.0f);
        EXPECT_LE(shots[i] - shots[i - 1], 5.1f);
    }
}

TEST_F(CombatBehaviourTest, RelocationNeedsAWideShotFiveSecondsAndASpot) {
    struct Row {
        const char* name;
        int hitPhase;
        float age;        // seconds since the fighter was made
        bool spot;
        bool runs;        // the spot finds a destination
        bool tried;
        bool stays;       // the component is still there after the action
    };
    // The first three rows each lack one condition, so the spot is never asked. The fourth meets
    // them all but gets no destination, so the fighter stays; in the last the run begins and the
    // fighter's component goes away.
    const Row rows[] = {
        {"no wide shot yet", 0, 10.0f, true, true, false, true},
        {"too young", 1, 4.9f, true, true, false, true},
        {"no spot", 3, 10.0f, false, true, false, true},
        {"no destination: it fires instead of moving", 2, 10.0f, true, false, true, true},
        {"runs", 1, 10.0f, true, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        Build();
        ABTest::Navmesh = true;   // hiding spots exist only in the navigation variant
        HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
        RecordingSpot* spot = row.spot ? &soldier.gameObject().AddComponent<RecordingSpot>() : nullptr;
        if (spot) spot->runs = row.runs;
        soldier.m_hideseek = spot;
        game->RunFrames(1);
        // The component is added directly instead of through OnCombat, which would make a copy for
        // a standing soldier. The recording spot and the fighter thus belong to the same soldier.
        CombatBehaviour& combat = soldier.gameObject().AddComponent<CombatBehaviour>();
        game->RunFrames(1);
        int tries = 0;
        bool stays = true;
        // Many actions, so that the 65 % chance comes up.
        for (int action = 0; action < 30 && stays; ++action) {
            // All three values are set again before each action because firing changes the phase
            // and the delay, and time adds to the age. A delay of zero makes the fighter act in
            // the next frame.
            combat.nHitPhase = row.hitPhase;
            combat.fSince = Time::time - row.age;
            combat.delay = 0.0f;
            game->RunFrames(1);
            // A fighter that has gone for cover is recognised by its missing component. The loop
            // must then stop at once, because the combat reference no longer refers to a live
            // object.
            stays = GameObject::FindObjectsOfType<CombatBehaviour>().size() == 1;
            tries = spot ? static_cast<int>(spot->asked.size()) : 0;
        }
        EXPECT_EQ(tries > 0, row.tried);
        EXPECT_EQ(stays, row.stays);
        if (spot && !spot->asked.empty()) {
            EXPECT_EQ(spot->asked.front(), std::make_pair(false, false)) << "it runs itself";
        }
    }
}

TEST_F(CombatBehaviourTest, FourWideShotsInARowStartTheMissCountAgainAndAnAimedShotResetsIt) {
    HumanBehaviour& soldier = MakeSoldier("Soldier", Vector3(0, 0, 40));
    game->RunFrames(1);
    CombatBehaviour& combat = soldier.gameObject().AddComponent<CombatBehaviour>();
    game->RunFrames(1);
    int wide = 0;
    int aimed = 0;
    for (int shot = 0; shot < 200; ++shot) {
        const int before = combat.nHitPhase;
        combat.Fire();
        // Phase 0 after phase 3 is ambiguous: either a fourth wide shot wrapped the count or an
        // aimed shot reset it. Such shots are counted as wide, so aimed comes out a little low; at
        // three in ten it is about 52 of 200, inside the band of 40 to 80.
        if (combat.nHitPhase == 0 && before != 3) ++aimed;
        else ++wide;
        EXPECT_GE(combat.nHitPhase, 0);
        EXPECT_LE(combat.nHitPhase, 3);
        if (combat.nHitPhase != 0) {
            EXPECT_EQ(combat.nHitPhase, before + 1);
        }
    }
    EXPECT_GT(aimed, 200 * 20 / 100) << "about three shots in ten are aimed";
    EXPECT_LT(aimed, 200 * 40 / 100);
    // No frame runs during the loop, so none of the 200 bullets has had time to fly off and
    // disappear.
    EXPECT_EQ(Bullets(), 200);
    struct Row {
        int phase;
        bool boss;
        int variant;
    };
    // The variant rises with the phase, from 0 through 50 and 80 to 100. The last row repeats
    // phase 2 for a boss, which gets 50 where an ordinary soldier gets 80.
    for (const Row& row : {Row{0, false, 0}, Row{1, false, 50}, Row{2, false, 80}, Row{3, false, 100}, Row{2, true, 50}}) {
        combat.nHitPhase = row.phase;
        soldier.boss = row.boss;
        EXPECT_EQ(combat.GetHitVariant(), row.variant);
    }
}

TEST_F(CombatBehaviourTest, ABulletCallsBackOnceOnArrivalFliesOnAndIsGoneThreeSecondsLater) {
    struct Row {
        const char* name;
        float distance;
        int arrivalFrame;   // at 60 frames a second a frame's step is about 16.7 m
    };
    // With a step of about 16.7 m, a bullet aimed 30 m away has covered 16.7 m after one frame and
    // 33.3 m after two, so it arrives in the second. A distance of zero still takes one frame and
    // must not break the direction of flight.
    const Row rows[] = {{"closer than a step", 10.0f, 1}, {"two steps away", 30.0f, 2}, {"on the spot", 0.0f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        Build();
        GameObject& object = GameObject::Create("EnemyBullet");
        EnemyBulletBehaviour& bullet = object.AddComponent<EnemyBulletBehaviour>();
        int calls = 0;
        // The callback's lambda captures nothing, so it reaches the count through a static
        // pointer. The pointer is set again in every row because calls is a new variable each time
        // round.
        static int* counter = nullptr;
        counter = &calls;
        bullet.ON(Vector3(0.0f, 0.0f, row.distance));
        bullet.SetCallback(Callback([](Var, Var) { ++*counter; }));
        int frame = 0;
        // The limit of ten frames keeps a bullet that never arrives from hanging the test; the
        // frame check below then fails instead.
        while (calls == 0 && frame < 10) {
            game->RunFrames(1);
            ++frame;
        }
        EXPECT_EQ(frame, row.arrivalFrame);
        // The two waits bracket the three seconds after arrival: the bullet is still there at 2.8
        // s and gone by 3.1 s. The count is checked again to show that flying on past the target
        // makes no second call.
        game->RunSeconds(2.8f);
        EXPECT_EQ(calls, 1);
        EXPECT_NE(GameObject::Find("EnemyBullet"), nullptr) << "still flying on";
        game->RunSeconds(0.3f);
        EXPECT_EQ(GameObject::Find("EnemyBullet"), nullptr);
    }
}

}  // namespace
