/*
 * Plays whole shots against a generated stage: a touch is pressed, held and lifted, and the
 * effects are read from the scope, the camera's zoom, the humans' lives and the trace lines. A
 * lift that fires closes the input gate and queues the return of the controls, which in turn
 * queues the check for a cleared level. Tests that fire twice therefore let about a second pass
 * between the shots. Variant flags and life counts are set after the stage has loaded and before
 * the first press they should affect.
 */
#include "stage/aim/PlayerController.h"

#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/HumanoidNode.h"
#include "framework/components/UserInterface.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/Stage.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/weapons/BulletBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using HUD = InterfaceEventListener;

// The main UI with its HUD, and a generated stage with several targets, played
// through scripted touches on the screen as a player would.
class PlayerControllerTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(LoadStageWithTargets(*game, 3));
        stage = StageBehaviour::Get();
        controller = PlayerController::Get();
        ASSERT_NE(controller, nullptr);
        game->RunSeconds(1.1f);   // touches wait for the stage's first second
        // Shots are counted from the traces, so lines left by the boot and the stage load are
        // dropped.
        game->traces.clear();
    }

    // Gives the living humans in registration order, skipping empty references. The result is a
    // snapshot: after a kill it must be asked for again, and its front is then another human.
    static std::vector<HumanBehaviour*> Living() {
        std::vector<HumanBehaviour*> humans;
        for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
            if (human && human->IsLife()) humans.push_back(human.Get());
        return humans;
    }
    // Drops the depth of the projected point. The result holds only for the camera's pose at the
    // time of the call, since the view turns while a touch is held.
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Presses on a world point, holds until the aim has turned there, and lifts.
    void ShootAt(Vector3 world, float hold = 1.2f) {
        // Projected once, before the press turns the view; the lift uses the same point, so the
        // finger does not drag.
        const Vector2 point = ScreenOf(world);
        game->input.TouchDown(0, point);
        // The press gets a frame of its own, so that it is taken in before the hold begins.
        game->RunFrames(1);
        game->RunSeconds(hold);
        game->input.TouchUp(0, point);
        // The lift is handled in this frame, so the shot and its trace are there when the helper
        // returns. The controls are still away at that point.
        game->RunFrames(1);
    }
    [[nodiscard]] int Shots() const {
        // The count runs over the whole trace list, so a test that has already fired compares it
        // with an earlier count.
        return static_cast<int>(std::count_if(game->traces.begin(), game->traces.end(),
                                              [](const std::string& line) { return line.starts_with("trace: shot "); }));
    }

    StageBehaviour* stage = nullptr;
    PlayerController* controller = nullptr;
};

TEST_F(PlayerControllerTest, ATouchOpensTheScopeAndTheLiftShootsTheHumanUnderTheCentre) {
    HumanBehaviour& human = *Living().front();
    const Vector2 point = ScreenOf(human.GetHipsPosition());
    Camera* camera = Camera::main();
    // The larger field of view is the zoomed out end of the range and the smaller one the scoped
    // end.
    const float far = stage->RangeZoom.max;
    EXPECT_FLOAT_EQ(camera->fieldOfView, far) << "between shots the view is zoomed out";

    game->input.TouchDown(0, point);
    game->RunFrames(1);
    EXPECT_TRUE(controller->shootStart);
    EXPECT_TRUE(HUD::IsScope()) << "the scope counts as up from the touch";
    EXPECT_TRUE(GameCamera::This->IsScope()) << "the zoom's target is read";
    // One more frame moves the zoom off its start but not to its end, so the field of view must
    // lie strictly between the two limits.
    game->RunFrames(1);
    EXPECT_LT(camera->fieldOfView, far);
    EXPECT_GT(camera->fieldOfView, stage->RangeZoom.min) << "the zoom runs on its curve";
    game->RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, stage->RangeZoom.min);
    EXPECT_TRUE(HUD::GetScope()->activeSelf());

    game->input.TouchUp(0, point);
    game->RunFrames(1);
    // The whole line is compared, so both the name of the human and the body hit (head=0) must
    // match.
    EXPECT_NE(std::find(game->traces.begin(), game->traces.end(), "trace: shot hit=" + human.gameObject().name + " head=0"),
              game->traces.end());
    EXPECT_FALSE(human.IsLife()) << "outside the combat variant a hit kills";
    EXPECT_FALSE(UserInterface::active) << "a shot closes the input gate";
    // The message is found by its object and method together; while it waits, the controls are
    // still to come back.
    EXPECT_TRUE(MessageQueue::Is(Callback(controller, &PlayerController::funcPlayActive)));

    // The controls come back 0.5 s later, the gate and the clear check 0.1 s after that.
    game->RunSeconds(0.45f);
    EXPECT_FALSE(UserInterface::active);
    // 0.55 s after the lift the controls are back and the clear check is queued, but the gate has
    // about 0.05 s to go.
    game->RunSeconds(0.1f);
    EXPECT_FALSE(HUD::GetScope()->activeSelf());
    EXPECT_TRUE(HUD::GetSnipeScreen()->activeSelf());
    EXPECT_TRUE(MessageQueue::Is(Callback(controller, &PlayerController::funcClearCheck)));
    // 0.7 s after the lift, past the 0.6 s at which the gate opens and the clear check runs.
    game->RunSeconds(0.15f);
    EXPECT_TRUE(UserInterface::active);
    EXPECT_FALSE(HUD::IsSuccess()) << "others still live";
}

TEST_F(PlayerControllerTest, AHeadShotKillsAndCountsAndAQuickTapDoesNotFire) {
    HumanBehaviour& human = *Living().front();
    ShootAt(human.m_head->transform().position());
    EXPECT_NE(std::find(game->traces.begin(), game->traces.end(), "trace: shot hit=" + human.gameObject().name + " head=1"),
              game->traces.end());
    EXPECT_FALSE(human.IsLife());
    // The headshot is counted on the stage, apart from the kill itself.
    EXPECT_EQ(stage->GetHeadShotCount(), 1);
    EXPECT_TRUE(GameObject::Find("HeadShot(Clone)")) << "the headshot banner";

    // Back between shots, a tap of less than a quarter second does not fire.
    game->RunSeconds(1.0f);
    // The headshot above is already in the traces, so the tap is judged by whether the count
    // grows.
    const int before = Shots();
    // Asked for again because the first human is dead; the front of the list is now a living one.
    HumanBehaviour& next = *Living().front();
    const Vector2 point = ScreenOf(next.GetHipsPosition());
    game->input.TouchDown(0, point);
    // Six frames are short of the quarter second a press must last before its lift fires.
    game->RunFrames(6);
    game->input.TouchUp(0, point);
    game->RunFrames(1);
    EXPECT_EQ(Shots(), before);
    EXPECT_TRUE(next.IsLife());
}

TEST_F(PlayerControllerTest, APressWhileTheControlsAreAwayLeavesThemToComeBack) {
    ShootAt(Living().front()->GetHipsPosition());
    ASSERT_FALSE(UserInterface::active);
    // A quick second press before the controls return.
    const Vector2 centre(540.0f, 960.0f);
    // This press falls in the half second during which the controls are away. It must neither
    // cancel nor replace the queued message that brings them back, or the gate would stay shut.
    game->input.TouchDown(0, centre);
    game->RunSeconds(0.1f);
    game->input.TouchUp(0, centre);
    // Long enough for both the controls at 0.5 s and the gate at 0.6 s, counted from the first
    // shot.
    game->RunSeconds(1.0f);
    EXPECT_TRUE(UserInterface::active) << "the gate reopens";
    EXPECT_FALSE(HUD::GetScope()->activeSelf());
    const int before = Shots();
    // A full shot shows that the second press left no half-finished state behind, which the open
    // gate alone would not prove.
    ShootAt(Living().front()->GetHipsPosition());
    EXPECT_EQ(Shots(), before + 1) << "and the next shot works";
}

// In the built-in variant only the shoot-start element opens the scope. The press
// reaches the touch pump first, which takes it as a look-around; the element's own
// call, on the same press, must still start the shot.
TEST_F(PlayerControllerTest, InTheShootStartVariantAPressOnThePressAreaOpensTheScopeAndFires) {
    ABTest::KvSnife = true;
    const Vector2 centre(540.0f, 960.0f);
    game->input.TouchDown(0, centre);
    // Both routes of the press, the touch pump and the element's own call, have run by the end of
    // these frames.
    game->RunFrames(2);
    EXPECT_TRUE(controller->shootStart);
    EXPECT_TRUE(HUD::IsScope());
    // Held well past a quarter second, so the lift counts as a shot and not as a tap.
    game->RunSeconds(1.0f);
    const int before = Shots();
    game->input.TouchUp(0, centre);
    game->RunFrames(1);
    EXPECT_EQ(Shots(), before + 1);
}

TEST_F(PlayerControllerTest, AHeadHitOnABossIsABodyHitAndOnASoldierAHeadshot) {
    // The combat variant, where humans have several lives.
    ABTest::Combat = true;
    std::vector<HumanBehaviour*> humans = Living();
    // Two different humans are needed, since each one takes a single head hit.
    ASSERT_GE(humans.size(), 2u);
    HumanBehaviour& boss = *humans[0];
    HumanBehaviour& soldier = *humans[1];
    boss.boss = true;
    // With three lives a body hit and a killing headshot can be told apart: a body hit takes one
    // life (3 to 2), a headshot takes them all.
    boss.fLife = boss.fLifeMax = 3.0f;
    soldier.fLife = soldier.fLifeMax = 3.0f;
    ShootAt(boss.m_head->transform().position());
    EXPECT_FLOAT_EQ(boss.fLife, 2.0f) << "a boss takes a head hit as a body hit";
    // The headshot count must not move either, so the boss's hit is a body hit for the stage as
    // well as for the life.
    EXPECT_EQ(stage->GetHeadShotCount(), 0);
    game->RunSeconds(1.0f);
    ShootAt(soldier.m_head->transform().position());
    EXPECT_FALSE(soldier.IsLife()) << "outside the wild variant a headshot kills";
    EXPECT_EQ(stage->GetHeadShotCount(), 1);
}

TEST_F(PlayerControllerTest, ThePivotTurnsTheShortWayAcrossTheHorizon) {
    ::Transform* pivot = GameCamera::GetPivot();
    ASSERT_NE(pivot, nullptr);
    HUD::Scope(true);
    // From 0.5 to 359.5 degrees the short way is one degree down through zero; the long way would
    // sweep 359 degrees through the whole circle.
    pivot->SetLocalEulerAngles({0.5f, 0.0f, 0.0f});
    controller->ON({359.5f, 0.0f, 0.0f}, 0.1f);
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        game->RunFrames(1);
        float pitch = pivot->localEulerAngles().x;
        // Angles read back from 0 to 360 are made signed, so 359.5 becomes -0.5 and counts as half
        // a degree from the horizon.
        if (pitch > 180.0f) pitch -= 360.0f;
        // The widest pitch on the way is kept, not just the last one, because both ways end at the
        // same pose. The short way stays near 0.5, while the long way would pass 180.
        widest = std::max(widest, std::abs(pitch));
    }
    EXPECT_LE(widest, 1.0f);
}

TEST_F(PlayerControllerTest, TheLastBulletFailsTheLevelUnderTheBulletLimit) {
    ABTest::Bullets = true;
    PlayerBehaviour* rig = PlayerBehaviour::Get();
    ASSERT_NE(rig, nullptr);
    // Here the rig's lives are its bullets. Two of them give one shot that must not fail the level
    // and one that must.
    rig->nLife = 2;
    ShootAt(Living().front()->GetHipsPosition());
    EXPECT_EQ(PlayerBehaviour::Lifes(), 1);
    // One bullet is left, so the level goes on.
    EXPECT_FALSE(ViewFailed::Is());
    game->RunSeconds(1.0f);
    // The second kill still leaves one of the three humans alive, so the level is not won and
    // running out of bullets decides it.
    ShootAt(Living().front()->GetHipsPosition());
    EXPECT_EQ(PlayerBehaviour::Lifes(), 0);
    EXPECT_TRUE(ViewFailed::Is()) << "humans still live and no bullets are left";
}

TEST_F(PlayerControllerTest, TheFinalKillFliesTheBulletAndWinsTheLevel) {
    std::vector<HumanBehaviour*> humans = Living();
    // Starts at 1 to spare the front human, who then is the last one alive when the shot is fired.
    for (size_t i = 1; i < humans.size(); ++i) humans[i]->funcDead();
    HumanBehaviour& last = *humans.front();
    ShootAt(last.GetHipsPosition());
    EXPECT_FALSE(last.IsRagdoll()) << "the final kill is played out slowly";
    EXPECT_FALSE(last.enabled()) << "the target freezes";
    // An ordinary shot queues this message at the lift; the final kill must not, or the controls
    // would return while the bullet is still flying.
    EXPECT_FALSE(MessageQueue::Is(Callback(controller, &PlayerController::funcPlayActive)))
        << "the controls wait for the bullet";
    // Just past the 0.15 s at which the bullet leaves.
    game->RunSeconds(0.2f);
    ASSERT_TRUE(BulletBehaviour::Is()) << "the bullet leaves after 0.15 s";
    EXPECT_TRUE(BulletBehaviour::Camera()) << "with its camera";
    // Brings the time since the lift to 2.2 s, just past the death at 2.15 s.
    game->RunSeconds(2.0f);
    EXPECT_TRUE(last.IsRagdoll()) << "the human dies 2.15 s after the release";
    // Leaves time for the controls to return after the death and for the clear check that follows
    // them.
    game->RunSeconds(1.3f);
    // The win shows the success banner, whose reward view takes its place at once.
    EXPECT_TRUE(ViewRewardLegacy::Is()) << "the clear check after the controls return wins the level";
    EXPECT_FALSE(HUD::IsSuccess());
    EXPECT_TRUE(GameObject::Find("Victory_Effect Variant(Clone)"));
}

TEST_F(PlayerControllerTest, ADragTurnsThePivotMoreSlowlyWithTheCrosshairOnALiveTarget) {
    ::Transform* pivot = GameCamera::GetPivot();
    ASSERT_NE(pivot, nullptr);
    // A flat sensitivity, so that only the aim assist makes a difference.
    controller->RangeZoomCurve = AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 1.0f);
    std::vector<HumanBehaviour*> humans = Living();
    ASSERT_GE(humans.size(), 2u);
    // Scoped on a point, then dragged to the right by the same distance.
    auto turn = [&](Vector3 aim) {
        const Vector2 point = ScreenOf(aim);
        game->input.TouchDown(0, point);
        game->RunFrames(1);
        game->RunSeconds(1.2f);
        // The yaw is read after the hold, when the view has turned to the pressed point, so only
        // the drag is measured.
        const float before = pivot->localEulerAngles().y;
        game->input.TouchMove(0, point + Vector2(40.0f, 0.0f));
        game->RunSeconds(0.5f);
        float moved = pivot->localEulerAngles().y - before;
        // A small turn to the left across zero, such as 1 to 359, reads as 358 and becomes -2, so
        // it cannot pass for a large turn to the right.
        if (moved > 180.0f) moved -= 360.0f;
        // Cancelled and not lifted, since a lift after this long a hold would fire and could kill
        // the target.
        game->input.TouchCancel(0, point);
        game->RunFrames(2);
        // Called directly to bring the controls back, because no shot has queued the message.
        controller->funcPlayActive(Var::Box(false), {});
        // The rotation the aim is heading for is reset together with the pivot itself; otherwise
        // the pivot would turn back towards the old aim. Both runs then start from the same pose.
        controller->qEnd = Rotation::Identity();
        pivot->localRotation = Rotation::Identity();
        game->RunSeconds(0.5f);
        return moved;
    };
    const float onTarget = turn(humans[0]->GetHipsPosition());
    // The ground well to the side of every human.
    const Vector3 aside = humans[0]->transform().position() + Vector3(-8.0f, 0.0f, -4.0f);
    const float offTarget = turn(aside);
    EXPECT_GT(onTarget, 0.0f) << "a drag to the right turns the view right";
    // A factor of five keeps small differences between the two aims from passing for the assist.
    EXPECT_GT(offTarget, onTarget * 5.0f) << "the aim assist slows the turn on a live target";
}

}  // namespace
