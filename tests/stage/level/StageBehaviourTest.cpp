/*
 * Follows a level's stage controller from its set-up through the first aim, hits, rounds and hints
 * to success or failure. The tests reach a stage in three ways: by booting the whole game, by
 * loading one generated level through LoadStage, or by adding a stage component to a bare object.
 * Much of what they read and set is static, such as the registry of humans, the test switches and
 * the level indices, so the tables built on bare stages restart the game for each row. Where a
 * level is started, Startup comes before OnStart.
 */
#include "stage/level/StageBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/StageBase.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/HumanoidNode.h"
#include "framework/components/UserInterface.h"
#include "framework/services/ABTest.h"
#include "meta/outcome/ViewFailed.h"
#include "platform/content/Resources.h"
#include "platform/core/Clock.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshOutline.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/sdk/PublisherSdk.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/TimerBehaviour.h"
#include "stage/level/LAYER.h"
#include "stage/level/Stage.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/RagdollJoint.h"
#include "stage/weapons/BulletBehaviour.h"
#include "studio/ui/LogoScreen.h"
#include "tests/framework/GameBoot.h"
#include "tests/stage/level/TestStages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

// The first stage of the default level set, as the game loads it.
constexpr const char* kFirstStage = "Stage01_Tutorial";

// The first stage of the default set with several targets.
std::string AStageWithSeveralTargets() {
    // Fills the stage tables that the loop reads, so it has to come first.
    Stage::Initialize();
    // Stage numbers count from 1 and the set from 0, so stage 4 would be entry 3. The name is
    // empty if no stage has exactly three targets.
    for (const auto& [number, targets] : StageBase::StageTargets0)
        if (targets == 3) return StageBase::StageSet0[static_cast<size_t>(number - 1)];   // one position takes three
    return {};
}

class StageBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    // Loads a generated level scene on its own and runs its first frame.
    StageBehaviour* LoadStage(const std::string& name) {
        Stage::Initialize();
        SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        game->RunFrames(2);   // the load completes at the end of the first frame, the set-up runs in the second
        // Null if the scene brought no stage controller, which is why callers assert on the result
        // first.
        return StageBehaviour::Get();
    }

    // Copies the live entries of the registry in order, so a test can still name its humans after
    // rounds or destruction have shortened the registry.
    static std::vector<HumanBehaviour*> Humans() {
        std::vector<HumanBehaviour*> humans;
        for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
            if (human) humans.push_back(human.Get());
        return humans;
    }

    // A ray from 10 m in front of the human (towards the player) onto a body part.
    static bool Shoot(HumanBehaviour& human, Vector3 part, RaycastHit& hit) {
        const Vector3 from = part + human.transform().forward() * 10.0f;
        // The mask lets only the target layer answer, so scenery in between does not stop the ray.
        // It starts 10 m from the part and reaches 20 m, so it passes well through the body.
        return Physics::Raycast(from, part - from, hit, 20.0f, 1 << LAYER::TARGET);
    }
};

TEST_F(StageBehaviourTest, TheFirstStageOfABootedGameSetsItselfUp) {
    BootGame(*game);
    // The trace is the sign that the set-up has run; waiting for the stage object alone could be
    // too early for the checks below.
    ASSERT_TRUE(game->RunUntil([this] {
        return std::any_of(game->traces.begin(), game->traces.end(),
                           [](const std::string& line) { return line.starts_with("trace: stage-begin"); });
    }, 300));
    StageBehaviour* stage = StageBehaviour::This.Get();
    ASSERT_NE(stage, nullptr);
    const int targets = StageBase::StageTargets0.at(1);
    ASSERT_GT(targets, 0);

    EXPECT_NE(std::find(game->traces.begin(), game->traces.end(),
                        "trace: stage-begin 1 " + std::string(kFirstStage) + " targets=" + std::to_string(targets)),
              game->traces.end());
    EXPECT_EQ(GameBehaviour::nMode, MODE::NOTHING);
    EXPECT_TRUE(UserInterface::active) << "the input gate opens with the level";
    EXPECT_FALSE(LogoScreen::Instance) << "the loading cover goes with the first stage";
    // The stage's list, the static list, the registry of humans and the count of the living must
    // all agree with the number in the stage table.
    EXPECT_EQ(static_cast<int>(stage->Targets.size()), targets);
    EXPECT_EQ(static_cast<int>(TargetBehaviour::Targets.size()), targets);
    EXPECT_EQ(static_cast<int>(Humans().size()), targets);
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), targets);
    EXPECT_FALSE(stage->enabled()) << "the hint timer waits for the first aim";
    EXPECT_EQ(stage->fMaxSecond, stage->fSecond);
    EXPECT_FALSE(stage->IsStart());

    // The first aim starts the level once.
    stage->Startup();
    stage->OnStart();
    EXPECT_TRUE(stage->IsStart());
    EXPECT_TRUE(stage->enabled());

    // The failure path: out of bullets with the bullet limit on opens the failed view
    // only while a human lives and no final bullet flies.
    ABTest::Bullets = true;
    // The bullet is never fired; that it exists is enough to hold the failure back.
    GameObject& bullet = GameObject::Create("Bullet");
    bullet.AddComponent<BulletBehaviour>();
    stage->Failed();
    EXPECT_FALSE(ViewFailed::Is()) << "the flying bullet decides the level";
    // Destroyed immediately, because no frame runs before the next call to Failed and a deferred
    // destruction would leave the bullet in place.
    GameObject::DestroyImmediate(&bullet);
    stage->Failed();
    EXPECT_TRUE(ViewFailed::Is());
    stage->Failed();
    EXPECT_EQ(GameObject::FindObjectsOfType<ViewFailed>().size(), 1u) << "it opens once";
}

TEST_F(StageBehaviourTest, FailingNeedsALimitAndALiveHuman) {
    // One mix of switches and whether the failed view may open: at least one limit must be on and
    // at least one human alive.
    struct Row {
        const char* name;
        bool bullets, timeLimit, everyoneDead, opens;
    };
    const Row rows[] = {
        {"no limit", false, false, false, false},
        {"bullet limit", true, false, false, true},
        {"time limit", false, true, false, true},
        {"every human dead", true, true, true, false},
    };
    BootGame(*game);
    ASSERT_TRUE(game->RunUntil([] { return StageBehaviour::This && !TargetBehaviour::Targets.empty(); }, 300));
    StageBehaviour* stage = StageBehaviour::This.Get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ABTest::Bullets = row.bullets;
        ABTest::TimeLimit = row.timeLimit;
        // Set in both directions for each row, so a row does not depend on what the one before
        // left behind.
        for (HumanBehaviour* human : Humans()) human->isLife = !row.everyoneDead;
        stage->Failed();
        EXPECT_EQ(ViewFailed::Is(), row.opens);
        // Closes the view and gives it a frame to go, so that Is() in the next row answers for
        // that row's call alone.
        ViewFailed::OFF();
        game->RunFrames(1);
    }
}

TEST_F(StageBehaviourTest, AChallengeIsABossLevelWithItsBossInChallengeMode) {
    StageBehaviour* stage = LoadStage("Challenge01");
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsChallenge());
    EXPECT_TRUE(stage->IsBossLevel());
    EXPECT_EQ(GameBehaviour::nMode, MODE::CHALLENGE);
    EXPECT_TRUE(stage->IsBoss()) << "the boss template marks the stage";
    // The scene opens with the boss's round: the boss is the current human, the
    // others stay registered.
    const std::vector<HumanBehaviour*> humans = Humans();
    ASSERT_NE(HumanBehaviour::Current(), nullptr);
    EXPECT_TRUE(HumanBehaviour::Current()->IsBoss(true));
    // The round has taken the boss out of the registry, so no registered human may be a boss.
    EXPECT_EQ(std::count_if(humans.begin(), humans.end(), [](HumanBehaviour* h) { return h->IsBoss(true); }), 0);
}

TEST_F(StageBehaviourTest, BodyAndHeadHitsFindTheirHumanAndTheLevelIsWonWhenNoneLives) {
    // At least two targets are needed, so that the first death does not already win the level.
    StageBehaviour* stage = LoadStage(AStageWithSeveralTargets());
    ASSERT_NE(stage, nullptr);
    std::vector<HumanBehaviour*> humans = Humans();
    ASSERT_GE(humans.size(), 2u);

    // A body hit: the collider belongs to the human and is no head.
    HumanBehaviour& first = *humans[0];
    RaycastHit body;
    ASSERT_TRUE(Shoot(first, first.GetHipsPosition(), body));
    EXPECT_EQ(body.collider->GetComponentInParent<HumanBehaviour>(), &first);
    EXPECT_EQ(body.collider->GetComponent<HumanoidHead>(), nullptr);
    // A hit on a living human is taken and adds that human's own Score to the stage.
    EXPECT_TRUE(first.OnHit(body));
    EXPECT_EQ(stage->Score(), first.Score);
    EXPECT_FALSE(first.IsLife());
    // The same hit again returns false and leaves the total alone, so several hits on one body pay
    // once.
    EXPECT_FALSE(first.OnHit(body)) << "a dead human scores no more";
    EXPECT_EQ(stage->Score(), first.Score);
    EXPECT_FALSE(stage->IsSuccess()) << "others still live";

    // A head shot: the head's collider carries the head marker.
    HumanBehaviour& second = *humans[1];
    RaycastHit head;
    ASSERT_NE(second.m_head, nullptr);
    // This ray only looks up the collider; OnHit is not called, so the second human is still alive
    // when the loop below begins.
    ASSERT_TRUE(Shoot(second, second.m_head->transform().position(), head));
    EXPECT_EQ(head.collider->GetComponentInParent<HumanBehaviour>(), &second);
    // The marker sits on the head's collider itself, while the human is found through the parents,
    // so one hit answers both questions.
    EXPECT_NE(head.collider->GetComponent<HumanoidHead>(), nullptr);

    // The first human is already dead and his hit changes nothing. Success is checked before each
    // hit: with three humans it is still false before the third and true only after it.
    for (HumanBehaviour* human : humans) {
        EXPECT_FALSE(stage->IsSuccess());
        RaycastHit shot;
        ASSERT_TRUE(Shoot(*human, human->GetHipsPosition(), shot));
        human->OnHit(shot);
    }
    EXPECT_TRUE(stage->IsSuccess());
    EXPECT_FALSE(HumanBehaviour::IsLifes());
}

// The shipped soldier's parts: grey all over, every part a ragdoll body.
TEST_F(StageBehaviourTest, TheSoldierTemplateDiesGreyAsARagdollPushedAlongTheShot) {
    StageBehaviour* stage = LoadStage(kFirstStage);
    ASSERT_NE(stage, nullptr);
    // The stage's own camera turned to look down +x.
    CameraBehaviour* rig = FrameworkBase::Camera();
    ASSERT_NE(rig, nullptr);
    // A yaw of 90 degrees turns forward from +z to +x, which gives the push a known axis to be
    // measured along.
    rig->GetRawCameraTransform()->SetRotation(Rotation::Euler({0.0f, 90.0f, 0.0f}));
    game->RunFrames(1);
    HumanBehaviour& human = *Humans().front();
    RaycastHit hit;
    ASSERT_TRUE(Shoot(human, human.GetHipsPosition(), hit));
    // The starting place is taken before the death, because the ragdoll begins to move with it.
    const Vector3 hips = human.GetHipsPosition();

    // Calls the death handler directly with the hit boxed as its argument, so the result does not
    // depend on the scoring in OnHit.
    human.funcDead(Var::Box(hit), {});
    EXPECT_FALSE(human.IsLife());
    EXPECT_TRUE(human.IsRagdoll());
    EXPECT_NE(std::find(game->traces.begin(), game->traces.end(), "trace: human-dead " + human.gameObject().name),
              game->traces.end());
    const Material* dead = Resources::Load<Material>("Materials/Dead_Human");
    ASSERT_NE(dead, nullptr);
    // Compares shaders and not material objects, so a renderer may hold its own copy of the
    // material.
    for (Renderer* renderer : human.gameObject().GetComponentsInChildren<Renderer>())
        for (Material* material : renderer->materials()) EXPECT_EQ(material->shader, dead->shader) << renderer->gameObject().name;
    // Each joint needs a body of its own, or that part would not take part in the fall.
    for (RagdollJoint* joint : human.gameObject().GetComponentsInChildren<RagdollJoint>())
        EXPECT_NE(joint->gameObject().GetComponent<Rigidbody>(), nullptr) << joint->gameObject().name;

    game->RunSeconds(0.3f);
    const Vector3 moved = human.GetHipsPosition() - hips;
    EXPECT_GT(moved.x, 0.05f) << "pushed along the camera's forward";
    // The sideways drift must stay smaller than the push, which keeps the movement within 45
    // degrees of the camera's forward.
    EXPECT_LT(std::abs(moved.z), moved.x);
}

TEST_F(StageBehaviourTest, TheDailyMissionsAreDrawnOncePerDayOfTheYear) {
    std::tm noon{};
    // Years count from 1900 and months from 0, so 11 is December. The -1 leaves daylight saving to
    // mktime, which reads the fields as local time.
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 11;
    noon.tm_mday = 26;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t today = std::mktime(&noon);
    struct Row {
        const char* name;
        const char* stored;   // nullptr: no key
        bool drawn;
    };
    // What counts is the day of the year, not the time that has passed. 23:59 yesterday is only
    // twelve hours back and still draws, while 26 December of 2025 is day 360 just as in 2026 and
    // does not. A stamp that cannot be read is treated like a missing one.
    const Row rows[] = {
        {"no stamp", nullptr, true},
        {"earlier today", "2026-12-26 08:15:00", false},
        {"yesterday", "2026-12-25 23:59:00", true},
        {"the same day a year ago", "2025-12-26 09:00:00", false},
        {"unreadable", "next tuesday", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        // The clock and the stored stamp must be ready before the stage is made, because the draw
        // happens while the component is being added: no frame runs before the check.
        Clock::Set(today);
        if (row.stored) PlayerPrefs::SetString("DailyMission.Time", row.stored);
        else PlayerPrefs::DeleteKey("DailyMission.Time");
        GameObject::Create("Stage").AddComponent<StageBehaviour>();
        // The draw is recognised by its stamp: a changed value means that the missions were drawn,
        // an unchanged one that they were kept.
        EXPECT_EQ(PlayerPrefs::GetString("DailyMission.Time") != (row.stored ? row.stored : ""), row.drawn);
        if (row.drawn) {
            // The new stamp is the time of the set clock, in the same form as the stored rows.
            EXPECT_EQ(PlayerPrefs::GetString("DailyMission.Time"), "2026-12-26 12:00:00");
        }
    }
}

TEST_F(StageBehaviourTest, TheOutlineHintComesAfterAQuietSpell) {
    StageBehaviour* stage = LoadStage(kFirstStage);
    ASSERT_NE(stage, nullptr);
    auto outlined = [] {
        for (HumanBehaviour* human : Humans())
            if (MeshOutline* outline = human->gameObject().GetComponentInChildren<MeshOutline>(); outline && outline->enabled())
                return true;
        return false;
    };
    // Off: the step switches itself off at its first frame.
    stage->Startup();
    game->RunFrames(1);
    EXPECT_FALSE(stage->enabled());

    ABTest::OutlineHint = true;
    // Shortens the wait to one second, so that the steps below can stay on either side of it.
    stage->fOutlineActiveTime = 1.0f;
    stage->Startup();
    stage->OnStart();
    game->RunSeconds(0.6f);
    stage->OnHit();   // a hit restarts the wait
    game->RunSeconds(0.6f);
    // By now 1.2 seconds have passed since the start but only 0.6 since the hit. An outline here
    // would mean that the hit did not restart the wait.
    EXPECT_FALSE(outlined());
    game->RunSeconds(0.5f);
    // Now 1.1 seconds have passed since the hit, just over the limit.
    EXPECT_TRUE(outlined());
    EXPECT_FALSE(stage->enabled()) << "once per quiet spell";
}

TEST_F(StageBehaviourTest, TheFirstAimStartsTheLevelOnceWithTheCountdownOfItsKind) {
    // One kind of stage with the countdown its first aim should set. The maker is a function
    // because AddComponent takes the type at compile time.
    struct Row {
        const char* name;
        std::function<StageBehaviour&(GameObject&)> make;
        float countdown;   // 0: none
        bool starts;
    };
    const Row rows[] = {
        {"normal", [](GameObject& o) -> StageBehaviour& { return o.AddComponent<StageBehaviour>(); }, 60.0f, true},
        {"challenge", [](GameObject& o) -> StageBehaviour& { return o.AddComponent<ChallengeStage>(); }, 60.0f, true},
        {"hard level", [](GameObject& o) -> StageBehaviour& { return o.AddComponent<HardLevelBehaviour>(); }, 120.0f, true},
        {"minigame", [](GameObject& o) -> StageBehaviour& { return o.AddComponent<MinigameStage>(); }, 0.0f, false},
        {"tournament", [](GameObject& o) -> StageBehaviour& { return o.AddComponent<TournamentBehaviour>(); }, 0.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        // Set after the restart and before the stage exists, so that the set-up and the first aim
        // both see it.
        ABTest::TimeLimit = true;
        // A HUD with nothing but the countdown is enough for these calls; it exists before the
        // stage, whose set-up hides the countdown.
        InterfaceEventListener& hud = GameObject::Create("HUD").AddComponent<InterfaceEventListener>();
        GameObject& countdown = GameObject::Create("Countdown");
        hud.m_timer = &countdown.AddComponent<TimerBehaviour>();
        StageBehaviour& stage = row.make(GameObject::Create("Stage"));
        game->RunFrames(1);
        EXPECT_FALSE(InterfaceEventListener::IsTimer()) << "the set-up hides the countdown";

        stage.Startup();
        stage.OnStart();
        EXPECT_EQ(stage.IsStart(), row.starts);
        // Starting and counting down are separate: a tournament starts without a countdown, and a
        // minigame does neither.
        EXPECT_EQ(InterfaceEventListener::IsTimer(), row.countdown > 0.0f);
        if (row.countdown > 0.0f) {
            EXPECT_EQ(InterfaceEventListener::GetTime(), row.countdown);
        }
        // Five seconds is no kind's full time, so a second start that set the countdown again
        // would show as 60 or 120.
        hud.m_timer->fTime = 5.0f;
        stage.OnStart();
        EXPECT_EQ(InterfaceEventListener::GetTime(), 5.0f) << "a running countdown is not restarted";
    }
}

TEST_F(StageBehaviourTest, TheRatingPromptComesAfterTheStartsOfStagesTwoAndNineteen) {
    struct Row {
        int stamped, current;
        bool asks;
    };
    // Only 1 to 2 and 18 to 19 ask. The neighbours 2 to 3 and 17 to 18 stay silent, and so does 1
    // to 1, where the index has not moved.
    const Row rows[] = {{1, 2, true}, {18, 19, true}, {1, 1, false}, {2, 3, false}, {17, 18, false}, {-1, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stamped) + " -> " + std::to_string(row.current));
        game->Restart();
        // Both indices are set before the stage is made, since its set-up is what compares them.
        GameBehaviour::preLevelIndex = row.stamped;
        GameBehaviour::stageIndex = row.current;
        // Empties the record of calls, so the count below covers this stage alone.
        PublisherSdk::ClearCalls();
        GameObject::Create("Stage").AddComponent<StageBehaviour>();
        game->RunFrames(1);
        const auto& calls = PublisherSdk::Calls();
        // The count is exact, so a prompt shown twice fails as well as one left out.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowRatingPrompt"), row.asks ? 1 : 0);
    }
}

TEST_F(StageBehaviourTest, RoundsTakeTheHumansInTurn) {
    StageBehaviour* stage = LoadStage(AStageWithSeveralTargets());
    ASSERT_NE(stage, nullptr);
    std::vector<HumanBehaviour*> humans = Humans();
    // Two rounds use two humans, and a third must be left over for the destruction at the end.
    ASSERT_GE(humans.size(), 3u);
    stage->AllCharacterInactive();
    for (HumanBehaviour* human : humans) EXPECT_FALSE(human->gameObject().activeSelf());

    StageBehaviour::NextRound();
    EXPECT_EQ(HumanBehaviour::Current(), humans[0]);
    EXPECT_TRUE(humans[0]->gameObject().activeSelf());
    // The copy in `humans` keeps its length while the registry shrinks, so the difference is the
    // number of rounds begun.
    EXPECT_EQ(HumanBehaviour::Humans.size(), humans.size() - 1) << "the round's human leaves the registry";
    StageBehaviour::NextRound();
    EXPECT_EQ(HumanBehaviour::Current(), humans[1]);
    // The human of the first round is destroyed when the second begins, and a frame lets that take
    // effect.
    game->RunFrames(1);
    // Wrapped in a Ref because a raw pointer cannot tell whether its object still exists.
    EXPECT_FALSE(Ref<HumanBehaviour>(humans[0])) << "the last round's human is gone";

    // Inactive humans are destroyed, with the navigation switch only those whose
    // hiding spot rests; none of these has one.
    ABTest::Navmesh = true;
    stage->InactiveCharacterDestroy();
    // Two fewer than at the start, both taken by the rounds: with the switch on, this call has
    // destroyed nobody.
    EXPECT_EQ(HumanBehaviour::Humans.size(), humans.size() - 2);
    ABTest::Navmesh = false;
    stage->InactiveCharacterDestroy();
    game->RunFrames(1);
    EXPECT_TRUE(HumanBehaviour::Humans.empty()) << "all the others were inactive";
    EXPECT_TRUE(Ref<HumanBehaviour>(humans[1])) << "the current human is not in the registry";
}

TEST_F(StageBehaviourTest, QueriesOfTheStage) {
    // The static queries have to answer without a stage too: a count of zero, no night and no
    // boundary.
    EXPECT_EQ(StageBehaviour::GetRoundCount(), 0) << "no stage";
    EXPECT_FALSE(StageBehaviour::IsNight());
    EXPECT_EQ(StageBehaviour::Boundary(), nullptr);
    // Nothing to check here but that a score without a stage is simply dropped.
    StageBehaviour::OnScore(5);

    const std::string several = AStageWithSeveralTargets();
    StageBehaviour* stage = LoadStage(several);
    ASSERT_NE(stage, nullptr);
    const int humans = static_cast<int>(Humans().size());

    // Rounds count the active humans; nothing active is not remembered.
    for (HumanBehaviour* human : Humans()) human->gameObject().SetActive(false);
    // Zero is not kept as the answer, so the next call counts again once the humans are back.
    EXPECT_EQ(StageBehaviour::GetRoundCount(), 0);
    for (HumanBehaviour* human : Humans()) human->gameObject().SetActive(true);
    EXPECT_EQ(StageBehaviour::GetRoundCount(), humans);
    Humans().front()->gameObject().SetActive(false);
    // The first count above zero is remembered. With three humans the calls give 0, then 3, and
    // still 3 after one has been switched off.
    EXPECT_EQ(StageBehaviour::GetRoundCount(), humans) << "counted once";

    // A random target is a live one; none once all are dead.
    for (HumanBehaviour* human : Humans()) human->isLife = false;
    // With a single survivor the random choice has only one possible result, so it can be checked
    // exactly.
    Humans().back()->isLife = true;
    EXPECT_EQ(stage->GetRandTarget(), Humans().back());
    Humans().back()->isLife = false;
    EXPECT_EQ(stage->GetRandTarget(), nullptr);

    // A shot may fire only strictly more than a quarter second after the aiming touch.
    GameObject& controller = GameObject::Create("Controller");
    PlayerController& player = controller.AddComponent<PlayerController>();
    // Both differences are exact in floats once the clock has passed them.
    game->RunSeconds(1.0f);
    // Makes sure the clock has gone far enough that both touch times set below lie after zero.
    ASSERT_GT(Time::time, 2.0f * PlayerController::fShootCancelTime);
    // Exactly on the limit, which must still refuse; twice the limit, set further down, must allow
    // the shot.
    player.fShootSince = Time::time - PlayerController::fShootCancelTime;
    EXPECT_FALSE(stage->IsAllowShooting());
    player.fShootSince = Time::time - 2.0f * PlayerController::fShootCancelTime;
    EXPECT_TRUE(stage->IsAllowShooting());

    // The bullet bonus counts the live targets at the set-up.
    game->Restart();
    ABTest::BulletPlus3 = true;
    // The player has to exist before the level loads, because the stage's set-up hands out the
    // bullets.
    GameObject::Create("Rig").AddComponent<PlayerBehaviour>();
    // Loaded anew, since the earlier `stage` belonged to the game before the restart.
    stage = LoadStage(several);
    ASSERT_NE(stage, nullptr);
    // One bullet for each live target and three more, so three targets give six.
    EXPECT_EQ(PlayerBehaviour::Lifes(), humans + 3);
}

}  // namespace
