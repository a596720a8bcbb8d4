/*
 * Plays the roulette minigame to pin down what the shared minigame controller decides: when a
 * level is won, what a shot costs, how long an aim must last, which HUD parts show, and how hits
 * are marked and paid. The fixture loads the scene and keeps the controller, whose switches the
 * tests then set by hand. Some tests call the controller or PlayerController directly, others send
 * touches through the screen. The touch tests first let the stage's opening second pass, since
 * earlier touches are not taken.
 */
#include "modes/minigames/MinigameStageBehaviour.h"

#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "stage/hud/TextBehaviour.h"
#include "meta/economy/uiGold.h"
#include "meta/outcome/FinishRoulette.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/rewards/RouletteReward.h"
#include "modes/minigames/conveyorbelt/RouletteTargetBehaviour.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/level/Stage.h"
#include "tests/framework/GameBoot.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;
using Minigame::MinigameStageBehaviour;

// The roulette minigame: its targets never die, so nothing but the controller's
// switches, the bullets and the clock decides the clear check.
class MinigameStageBehaviourTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        MinigameSceneTest::SetUp();
        ASSERT_TRUE(Load("Mini_Roulette01"));
        minigame = dynamic_cast<MinigameStageBehaviour*>(stage);
        ASSERT_NE(minigame, nullptr);
    }
    // Reads the widget's own switch and ignores its parents, unlike a check of what is visible on
    // screen.
    static bool Shown(Ref<GameObject> HUD::*field) {
        const GameObject* widget = (HUD::This.Get()->*field).Get();
        return widget && widget->activeSelf();
    }
    static bool GoldShown() { return HUD::GetGold() && HUD::GetGold()->gameObject().activeSelf(); }

    // The same object as `stage`, cast once in SetUp. Loading a scene again renews `stage` but not
    // this pointer.
    MinigameStageBehaviour* minigame = nullptr;
};

struct ClearCase {
    const char* name;
    bool isBulletLimit;
    int bullets;
    bool isTimer;
    float fSecond;
    bool success;   // the controller's own test
    bool won;       // what the clear check makes of it
};

// The controller's own test asks for a running timer at or below zero. The clear check wins more
// often: also with no bullet left under the limit, and at zero seconds even without a timer. So
// UntimedAtNoTime is no success for the controller and is still won, while one last bullet keeps
// the game going.
const ClearCase clearCases[] = {
    {"BulletsLeft", true, 3, false, 30.0f, false, false},
    {"TheLastBulletStillInTheRifle", true, 1, false, 30.0f, false, false},
    {"NoBulletLeft", true, 0, false, 30.0f, false, true},
    {"NoLimitKeepsItsBullets", false, 8, false, 30.0f, false, false},
    {"TimedWithTimeLeft", false, 8, true, 0.01f, false, false},
    {"TimedAtNoTime", false, 8, true, 0.0f, true, true},
    {"TimedPastItsTime", false, 8, true, -5.0f, true, true},
    {"UntimedAtNoTime", false, 8, false, 0.0f, false, true},
};

class MinigameClearCheck : public MinigameStageBehaviourTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(MinigameClearCheck, WinsOrGoesOnAndIsNeverLost) {
    const ClearCase& row = GetParam();
    minigame->isBulletLimit = row.isBulletLimit;
    minigame->isTimer = row.isTimer;
    minigame->fSecond = row.fSecond;
    PlayerBehaviour::Get()->nLife = row.bullets;
    // Asked before the clear check runs, so the answer comes from the row's values alone.
    EXPECT_EQ(minigame->IsSuccess(), row.success);

    PlayerController::ClearCheck();
    EXPECT_EQ(HUD::IsSuccess(), row.won);
    EXPECT_FALSE(HUD::IsFailed());
    // The reward view does not have to be up at once; it gets half a second to open, or to stay
    // away when the game goes on.
    game->RunSeconds(0.5f);
    EXPECT_EQ(ViewRewardLegacy::Is(), row.won) << "a won minigame opens the normal reward view";
}

INSTANTIATE_TEST_SUITE_P(Table, MinigameClearCheck, testing::ValuesIn(clearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinigameStageBehaviourTest, ShotsSpendBulletsOnlyUnderTheBulletLimit) {
    for (const bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "bullet limit" : "no bullet limit");
        minigame->isBulletLimit = limit;
        // Refilled in each pass, so both start from 4: without the limit the shot leaves 4, with
        // it 3.
        PlayerBehaviour::Get()->nLife = 4;
        minigame->Fire();
        EXPECT_EQ(PlayerBehaviour::Lifes(), limit ? 3 : 4);
    }
    EXPECT_TRUE(minigame->IsBulletLimit());
    minigame->isTimer = true;
    EXPECT_TRUE(minigame->IsTimer());
}

TEST_F(MinigameStageBehaviourTest, LiteShootingFiresAtOnceWhereAQuarterSecondOfAimIsOtherwiseNeeded) {
    struct Row {
        bool lite;
        float aimed;   // seconds since aiming started
        bool allowed;
    };
    // The rows at 0.2 and 0.3 seconds lie on either side of the quarter second. With lite shooting
    // even an aim of no length is enough.
    const Row rows[] = {{false, 0.2f, false}, {false, 0.3f, true}, {true, 0.0f, true}, {true, 0.2f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "lite " << row.lite << ", aimed " << row.aimed);
        minigame->LiteShooting = row.lite;
        // Moves the start of the aim into the past instead of running frames, so the length of the
        // aim is exactly the row's.
        PlayerController::Get()->fShootSince = Time::time - row.aimed;
        EXPECT_EQ(minigame->IsAllowShooting(), row.allowed);
    }
}

// Played through the screen: a release a tenth of a second after the press fires only
// with LiteShooting.
TEST_F(MinigameStageBehaviourTest, AQuickReleaseOnATargetFiresOnlyWithLiteShooting) {
    game->RunSeconds(1.1f);   // touches wait for the stage's first second
    // Counts the shots by their trace lines. The traces are cleared at the start of each pass, so
    // a count covers that pass alone.
    const auto shots = [&] {
        return std::count_if(game->traces.begin(), game->traces.end(),
                             [](const std::string& line) { return line.starts_with("trace: shot "); });
    };
    for (const bool lite : {false, true}) {
        SCOPED_TRACE(lite ? "lite" : "not lite");
        minigame->LiteShooting = lite;
        game->traces.clear();
        // Looked up again in each pass, because the wheel has turned since the last one.
        const Vector3 aim = GameObject::FindObjectsOfType<RouletteTargetBehaviour>().front()->GetCenterPosition();
        const Vector3 screen = Camera::main()->WorldToScreenPoint(aim);
        game->input.TouchDown(0, Vector2(screen.x, screen.y));
        // Six frames make the tenth of a second, which falls short of the quarter second needed
        // without lite shooting.
        game->RunFrames(6);
        game->input.TouchUp(0, Vector2(screen.x, screen.y));
        game->RunFrames(1);
        EXPECT_EQ(shots(), lite ? 1 : 0);
        game->RunSeconds(1.5f);   // the controls come back
    }
}

TEST_F(MinigameStageBehaviourTest, TheLevelStartHidesTheMenusCountersAndScoreUntilTheFirstAim) {
    EXPECT_FALSE(Shown(&HUD::m_bullet));
    EXPECT_FALSE(Shown(&HUD::m_targetInfo));
    EXPECT_FALSE(Shown(&HUD::m_main));
    EXPECT_FALSE(Shown(&HUD::m_roulette));
    EXPECT_FALSE(Shown(&HUD::m_dailyMission));
    EXPECT_FALSE(Shown(&HUD::m_return));
    EXPECT_FALSE(HUD::This->m_score->gameObject().activeSelf());
    EXPECT_FALSE(HUD::Preview()->gameObject().activeSelf());
    EXPECT_FALSE(GoldShown()) << "the menu takes the gold counter with it";
    EXPECT_TRUE(Shown(&HUD::m_minigame));

    // Starting to aim brings back the bullet counter and the score that the level start had
    // hidden.
    PlayerController::Get()->PlayStart(true);
    EXPECT_TRUE(Shown(&HUD::m_bullet));
    EXPECT_TRUE(HUD::This->m_score->gameObject().activeSelf());
}

TEST_F(MinigameStageBehaviourTest, ALevelStartUnderTheOpenRouletteRewardKeepsTheGoldCounter) {
    // SetUp has already started a level without the reward open, so the game restarts to bring the
    // two up in the other order. `minigame` still belongs to the first run and must not be used
    // after this.
    game->Restart();
    ASSERT_TRUE(BootUntilMainUI(*game));
    Stage::Initialize();
    // Must be open before the scene loads, because the level start is what decides whether the
    // gold counter stays.
    RouletteReward::ON();
    ASSERT_TRUE(RouletteReward::Is());
    ASSERT_TRUE(Load("Mini_Roulette01"));
    EXPECT_TRUE(GoldShown());
    EXPECT_FALSE(Shown(&HUD::m_main));
}

TEST_F(MinigameStageBehaviourTest, TheScorePopupShowsTheScoreOverTheHitAndRisesForASecond) {
    const Vector3 point(1.0f, 7.0f, 39.5f);
    for (const int score : {0, 30}) {
        SCOPED_TRACE(score);
        MinigameStageBehaviour::ScorePopup(point, score);
        // A new child goes to the end of the canvas, so the last one is the popup just made.
        auto* popup = dynamic_cast<RectTransform*>(MainUI::Canvas()->Transform()->Children().back());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject().name, "TakeGold(Clone)");
        EXPECT_EQ(popup->gameObject().GetComponentInChildren<Text>()->text, std::to_string(score));
        // Placed where the camera sees the point, then raised 100 canvas pixels.
        const Vector3 onCanvas = LibraryBase::WorldToCanvasPoint(FrameworkBase::Camera(), MainUI::Canvas(), point);
        // The popup serves as its own measure: it is moved to the point's unraised place to read
        // that place in anchored coordinates, then put back. Without the last step its rise would
        // be checked from the wrong spot.
        RectTransform& probe = *popup;
        const Vector2 raised = probe.anchoredPosition();
        probe.SetPosition(onCanvas);
        EXPECT_NEAR(raised.y - probe.anchoredPosition().y, 100.0f, 0.01f);
        EXPECT_NEAR(raised.x, probe.anchoredPosition().x, 0.01f);
        probe.SetAnchoredPosition(raised);
        // The rise: 300 pixels more over a second, on the tween's own easing.
        const TranslateBehaviour* rise = popup->gameObject().GetComponent<TranslateBehaviour>();
        ASSERT_NE(rise, nullptr);
        EXPECT_TRUE(rise->isAnchored);
        // With the first 100 pixels the popup ends 400 above the point; a raised y of 250, for
        // example, ends at 550.
        EXPECT_EQ(rise->vEnd, Vector3(raised.x, raised.y + 300.0f, 0.0f));
        EXPECT_FLOAT_EQ(rise->fSpeed, 1.0f);
        EXPECT_FLOAT_EQ(rise->fPow, 2.0f);
        // The reference turns false once the object is destroyed, where a plain pointer would
        // dangle. It holds at 0.9 seconds and is empty at 1.1, on both sides of the one-second
        // rise.
        const Ref<GameObject> shown = &popup->gameObject();
        game->RunSeconds(0.9f);
        EXPECT_TRUE(shown);
        game->RunSeconds(0.2f);
        EXPECT_FALSE(shown) << "the popup goes with the end of its rise";
    }
}

TEST_F(MinigameStageBehaviourTest, TheHitMarkSitsUnderTheTargetATenthNearerThePlayerAndGoesOnItsOwn) {
    RouletteTargetBehaviour* target = GameObject::FindObjectsOfType<RouletteTargetBehaviour>().front();
    const Vector3 point = target->transform().position();
    ::Transform* mark = MinigameStageBehaviour::HitMark(target->transform(), point);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->parent(), &target->transform());
    // Nearer the player means a smaller z: a hit at z 39.5 puts the mark at 39.4. As a child of
    // the target, the mark then moves along with it.
    EXPECT_NEAR(glm::distance(mark->position(), point + Vector3(0.0f, 0.0f, -0.1f)), 0.0f, 1e-4f);
    const Ref<GameObject> left = &mark->gameObject();
    // Looks at 3.9 and again at 4.1 seconds, so the mark's life must end at about four.
    game->RunSeconds(3.9f);
    EXPECT_TRUE(left);
    game->RunSeconds(0.2f);
    EXPECT_FALSE(left);
}

// The whole road of a minigame: shots through the screen score on the roulette board,
// the last bullet wins, and the reward view takes the score as its base gold.
TEST_F(MinigameStageBehaviourTest, AWonMinigamePaysItsScoreAsTheRewardsBaseGold) {
    minigame->isBulletLimit = true;
    // Two bullets for the two shots below, so the second one empties the rifle and brings on the
    // win.
    PlayerBehaviour::Get()->nLife = 2;
    game->RunSeconds(1.1f);   // touches wait for the stage's first second
    for (int shot = 0; shot < 2; ++shot) {
        RouletteTargetBehaviour* pocket = GameObject::FindObjectsOfType<RouletteTargetBehaviour>().front();
        const Vector3 screen = Camera::main()->WorldToScreenPoint(pocket->GetCenterPosition());
        game->input.TouchDown(0, Vector2(screen.x, screen.y));
        // Half a second of aim is past the quarter second that a shot needs without lite shooting.
        game->RunSeconds(0.5f);
        // The pocket moves with the wheel while the finger is down, so the release aims at where
        // it is now and not at where the press found it.
        const Vector3 now = Camera::main()->WorldToScreenPoint(pocket->GetCenterPosition());
        game->input.TouchUp(0, Vector2(now.x, now.y));
        // Gives the shot time to land and the controls time to return before the next press.
        game->RunSeconds(2.0f);
    }
    ASSERT_EQ(PlayerBehaviour::Lifes(), 0);
    ASSERT_GT(stage->nScore, 0) << "the shots scored";
    ASSERT_TRUE(game->RunUntil([] { return FinishRoulette::Get() != nullptr; }, 600));
    EXPECT_TRUE(ViewRewardLegacy::Is());
    EXPECT_EQ(FinishRoulette::Score(), stage->nScore);
    // A score of exactly 50 could not be told apart from the normal base, so the check above would
    // prove little.
    EXPECT_NE(FinishRoulette::Score(), 50) << "not the normal level's base";
}

}  // namespace
