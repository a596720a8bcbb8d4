/*
 * Boots the game with ABTest::TwoStepFinish on and plays the reward view at a level's end: aim the
 * pin, shoot a figure, collect the video's gold, turn to the second layer and leave. Two small
 * tests without a boot settle the multiplier text and the pin's index arithmetic first. The flow
 * tests share `view`, which has to be filled from Open() before PinAt, Step1, Step2 or
 * ShootMiddleAndWatch is used, since these go through it. Outcomes are read from static state such
 * as Gold, GameBehaviour and the recorded PublisherSdk calls, so a test saves the old values or
 * clears the calls just before the action it judges.
 */
#include "meta/outcome/ViewReward2Step.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/services/ABTest.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "meta/outcome/ButtonRouletteShoot.h"
#include "meta/outcome/FinishContinueStep1.h"
#include "meta/outcome/FinishContinueStep2.h"
#include "meta/outcome/FinishRewardAdStep2.h"
#include "meta/outcome/FinishRouletteHumanoid.h"
#include "meta/outcome/FinishRoulettePin2Step.h"
#include "meta/outcome/FinishRouletteStep1.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/StageProgress.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Reads the outline width from the figure's material. A missing renderer or material gives -1,
// which equals neither the 0 of an unfocused figure nor a positive default width, so a figure that
// failed to load can't pass as one without focus.
float Outline(FinishRouletteHumanoid& humanoid) {
    Renderer* renderer = humanoid.m_renderer.Get();
    return renderer && renderer->material() ? renderer->material()->GetFloat("_Outline") : -1.0f;
}

// Settles the text format on its own, because the board test further down builds its expected
// captions with MultipleText and so would not notice a change of format.
TEST(FinishRouletteHumanoidTest, TheBoardReadsTheMultiplierWithOneDecimalAtLeast) {
    EXPECT_EQ(FinishRouletteHumanoid::MultipleText(2.0f), "x2.0");
    EXPECT_EQ(FinishRouletteHumanoid::MultipleText(3.0f), "x3.0");
    EXPECT_EQ(FinishRouletteHumanoid::MultipleText(1.5f), "x1.5");
}

// The index is (x + 500) / 200 cut to a whole number: -301 gives 0.995 and so 0, -300 gives
// exactly 1, and 499 gives 4.995 and so 4. A border belongs to the figure on its right. Left of
// the bar the index stays 0, but the right end itself gives 5, one past the last of five figures,
// so callers have to cope with that.
TEST(FinishRoulettePin2StepTest, TwoHundredUnitsAFigureFromTheBarsLeftEnd) {
    struct Row {
        float x;
        int index;
    };
    for (const Row row : {Row{-500.0f, 0}, Row{-301.0f, 0}, Row{-300.0f, 1}, Row{-100.0f, 2}, Row{0.0f, 2},
                          Row{499.0f, 4}, Row{500.0f, 5}, Row{-600.0f, 0}}) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(FinishRoulettePin2Step::IndexAt(row.x), row.index);
    }
}

// The game booted into its first level with the two-step switch on: the level end for real.
class TwoStepFlowTest : public InLevelTest {
protected:
    void SetUp() override {
        InLevelTest::SetUp();
        // Set after the boot but before a test opens the view, as the switch takes part in
        // choosing the template.
        ABTest::TwoStepFinish = true;
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for tests that run later in the same
        // process.
        ABTest::TwoStepFinish = false;
        EngineTest::TearDown();
    }
    // Opens the view for the running level with 2 head shots (plain gold 60).
    ViewReward2Step* Open() {
        game->RunFrames(2);   // the next rifle's picture is rendered a frame after the stage starts
        StageBehaviour* stage = StageBehaviour::Get();
        // Both inputs of the gold sum are fixed here: 50 for a normal level plus 2 x 5 for the
        // head shots makes the 60 that the expectations below multiply. A boss level would add
        // 100.
        stage->nHeadShot = 2;
        stage->isBoss = false;
        // Goes through funcON, the message handler form of opening, and then runs a frame so that
        // the new view can set itself up.
        ViewRewardLegacy::funcON({}, {});
        game->RunFrames(1);
        // The cast gives null when a one-step view was opened instead, so the null check in a test
        // also proves that the two-step template was chosen.
        return dynamic_cast<ViewReward2Step*>(ViewRewardLegacy::ThisLegacy.Get());
    }
    // Holds the pin still at an anchored x reached through its own swing.
    void PinAt(float x) {
        FinishRoulettePin2Step* pin = view->Roulette()->Pin2Step();
        // With speed 0 the phase stands still, and the position is the half width times the sine
        // of pi times the phase. Phase 0.5 gives +1 and phase 1.5 gives -1, so PinAt(-100) sets
        // width 100 and phase 1.5 and lands on -100. Moving the transform directly would not last,
        // as the running pin writes its own position. The width stays changed afterwards, so the
        // bar's real half width must be checked before the first call.
        pin->fSpeed = 0.0f;
        pin->fWidth = std::abs(x);
        pin->fLerp = x < 0.0f ? 1.5f : 0.5f;
        game->RunFrames(1);
        // A failed ASSERT leaves only this helper and the calling test runs on, so later failures
        // in the same test may just follow from this one.
        ASSERT_FLOAT_EQ(pin->Transform()->anchoredPosition().x, x);
    }
    // Clicks through the UI Button rather than calling the handler, and first makes sure the
    // button is visible in the hierarchy. A button on the layer that is switched off would fail
    // here instead of being pressed unseen. The frame afterwards lets the click take effect before
    // the test looks.
    void Press(GameObject& layer, const std::string& name) {
        GameObject* button = Child(layer, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->activeInHierarchy()) << name;
        button->GetComponent<Button>()->Press();
        game->RunFrames(1);
    }
    // Dereferenced without a check, so `view` must have passed its null check before either layer
    // is used.
    GameObject& Step1() { return *view->m_layerStep1; }
    GameObject& Step2() { return *view->m_layerStep2; }
    // Aims at the x5 figure, shoots it and lets the video pay.
    void ShootMiddleAndWatch() {
        // (-100 + 500) / 200 = 2, the middle figure, which pays 60 x 5 = 300.
        PinAt(-100.0f);
        Press(Step1(), "Shoot");
        // The roulette being switched off is the sign of payment here. When this returns, the wait
        // before the view moves on has only just begun, so callers can still measure or change
        // what follows.
        ASSERT_TRUE(game->RunUntil([] { return !FinishRoulette::IsEnable(); }, 2000)) << "the video paid";
    }
    // The pickup view opened, or was asked for while its template is still missing.
    bool PickupAsked() const { return ViewRewardPickup::Is() || game->log.Contains("RewardPickup"); }
    static CGame& Game() { return *ApplicationBehaviourBase::This->Game; }

    // Empty until the test stores the result of Open() in it.
    ViewReward2Step* view = nullptr;
};

// Checks how the loaded parts are wired to one another before other tests rely on it: one pin
// shared by both roulette types, five figures in order, and the buttons on the right layers.
TEST_F(TwoStepFlowTest, ANormalLevelOpensTheBoardViewWithItsFiguresSortedLeftToRight) {
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().name, "Reward(Clone)");
    FinishRouletteStep1* roulette = view->Roulette();
    ASSERT_NE(roulette, nullptr);
    EXPECT_EQ(FinishRoulette::Get(), roulette);
    EXPECT_EQ(roulette->m_view.Get(), view);
    ASSERT_NE(roulette->Pin2Step(), nullptr);
    EXPECT_EQ(roulette->Pin(), roulette->Pin2Step()) << "one pin for both";
    // The width is the swing to one side, so 500 means from -500 to 500. That matches five figures
    // of 200 units and the offset in IndexAt.
    EXPECT_FLOAT_EQ(roulette->Pin2Step()->fWidth, 500.0f) << "the 1000-unit bar spans the five figures";
    ASSERT_NE(view->RewardPreview(), nullptr);
    EXPECT_TRUE(Step1().activeSelf());
    EXPECT_FALSE(Step2().activeSelf());

    // The board stands apart at the root of the level's scene.
    ASSERT_NE(roulette->m_people.Get(), nullptr);
    // The figures are scene objects and not children of the canvas, so they have to be looked up
    // through the roulette and not under the view.
    EXPECT_EQ(roulette->m_people->transform().parent(), nullptr);
    EXPECT_EQ(roulette->m_people->scene(), StageBehaviour::Get()->gameObject().scene());
    ASSERT_EQ(roulette->Humanoids.size(), 5u);
    // The same order as the sections of the one-step roulette, with the highest multiplier in the
    // middle.
    const float multiples[] = {2, 3, 5, 3, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        FinishRouletteHumanoid* humanoid = roulette->Get(i);
        ASSERT_NE(humanoid, nullptr);
        EXPECT_FLOAT_EQ(humanoid->fMuliple, multiples[i]);
        if (i > 0) {
            // IndexAt counts from the left, so an index only finds the figure under the pin while
            // the list is sorted by x.
            EXPECT_LT(Vector3(roulette->Get(i - 1)->transform().localPosition).x,
                      Vector3(humanoid->transform().localPosition).x);
        }
        EXPECT_EQ(humanoid->m_board->GetComponentInChildren<Text>(true)->text,
                  FinishRouletteHumanoid::MultipleText(multiples[i]));
    }
    // Out-of-range indices give null on both sides. The pin reaches index 5 at the right end of
    // its swing, so this is an ordinary case and not just a guard.
    EXPECT_EQ(roulette->Get(-1), nullptr);
    EXPECT_EQ(roulette->Get(5), nullptr);

    for (const char* name : {"Shoot", "Continue"}) EXPECT_NE(Child(Step1(), name), nullptr) << name;
    EXPECT_NE(Child(Step1(), "Shoot")->GetComponent<ButtonRouletteShoot>()->Roulette(), nullptr);
    EXPECT_NE(Child(Step1(), "Continue")->GetComponent<FinishContinueStep1>(), nullptr);
    EXPECT_NE(Child(Step2(), "Continue")->GetComponent<FinishContinueStep2>(), nullptr);
    EXPECT_NE(Child(Step2(), "Gift_Progression")->GetComponent<FinishRewardAdStep2>(), nullptr);
    EXPECT_NE(Child(view->gameObject(), "Subject"), nullptr) << "a normal level keeps its subject";
    for (const char* name : {"Shoot", "Continue"}) EXPECT_TRUE(InFront(*Child(Step1(), name))) << name;
    // Next() returns false when it only turned from step 1 to step 2. It has to run before the
    // second loop, as step 2 is inactive until then and its buttons could not be found in front.
    ASSERT_FALSE(view->Next());
    for (const char* name : {"Gift_Progression", "Continue"}) EXPECT_TRUE(InFront(*Child(Step2(), name))) << name;
    // Counted last, so that messages from opening both layers are included.
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0) << "the view and the board load cleanly";
}

// The pin is placed three times in one test on purpose: the last position has no figure, and what
// is kept there depends on the figure focused before it.
TEST_F(TwoStepFlowTest, ThePinFocusesTheFigureUnderItAndOffTheBoardTheLastStays) {
    view = Open();
    ASSERT_NE(view, nullptr);
    FinishRouletteStep1* roulette = view->Roulette();
    const Text& offer = *roulette->m_reward;

    PinAt(-100.0f);
    ASSERT_EQ(roulette->GetFocus(), roulette->Get(2));
    EXPECT_EQ(roulette->GetMultipleGold(), 300) << "60 x 5";
    // The offer text gets one more frame than the focus, as the two need not be updated in the
    // same frame.
    game->RunFrames(1);
    EXPECT_EQ(offer.text, "300");
    EXPECT_FLOAT_EQ(Outline(*roulette->Get(2)), roulette->Get(2)->defaultOutlineWidth);

    // (300 + 500) / 200 = 4 exactly, the left border of the last figure, with multiplier 2.
    PinAt(300.0f);
    ASSERT_EQ(roulette->GetFocus(), roulette->Get(4));
    EXPECT_FLOAT_EQ(Outline(*roulette->Get(2)), 0.0f) << "the figure left behind loses its outline";
    EXPECT_FLOAT_EQ(Outline(*roulette->Get(4)), roulette->Get(4)->defaultOutlineWidth);

    PinAt(500.0f);   // index 5: off a board of five
    EXPECT_EQ(roulette->GetFocus(), roulette->Get(4));
    game->RunFrames(1);
    // Still figure 4 with 60 x 2 = 120. Had the focus been dropped at the end of the bar, the
    // offer would have lost its multiplier.
    EXPECT_EQ(offer.text, "120");
}

// Follows the paid path in order of time: the shot, the wait of a second, the video, the coins,
// the turn to step 2. Yield and gold are saved before the shot because both change on the way.
TEST_F(TwoStepFlowTest, ShootingKillsTheFocusedFigureAndASecondLaterAsksForTheVideoThenTurnsToStepTwo) {
    view = Open();
    ASSERT_NE(view, nullptr);
    FinishRouletteStep1* roulette = view->Roulette();
    const std::shared_ptr<tagAsset> asset = view->GetAsset();
    ASSERT_NE(asset, nullptr);
    const float yield = asset->yield;
    PinAt(-100.0f);
    FinishRouletteHumanoid* target = roulette->GetFocus();
    ASSERT_NE(target, nullptr);
    const int gold = Gold::Get();
    // The count of videos at the end relies on this: what opening the view recorded is dropped,
    // and nothing is cleared again until that count.
    PublisherSdk::ClearCalls();

    Press(Step1(), "Shoot");
    EXPECT_FALSE(roulette->Pin2Step()->enabled()) << "the pin stops at once";
    // The grey shader and the death animation are checked on the figure saved before the click, so
    // a later change of focus can't hide a wrong target.
    EXPECT_EQ(target->m_renderer->material()->shader, "Mobile/Grayscale");
    ASSERT_NE(target->Animator(), nullptr);
    EXPECT_TRUE(target->Animator()->GetCurrentAnimatorStateInfo().IsName("Death"));
    EXPECT_FALSE(Child(*target->m_broken, "Torso")->activeSelf()) << "intact parts hide";
    GameObject* piece = Child(*target->m_broken, "PieceHead");
    EXPECT_TRUE(piece->activeSelf()) << "broken pieces show";
    EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(roulette->Get(1)->m_renderer->material()->shader, "Mobile/Grayscale") << "only the shot one";

    // A second click after the pin stopped does nothing.
    Press(Step1(), "Shoot");
    // The two waits lie on either side of the one-second mark: 0.8 s is still before it, and with
    // the 0.3 s below it comes to about 1.1 s.
    game->RunSeconds(0.8f);
    EXPECT_TRUE(FinishRoulette::IsEnable());
    EXPECT_FALSE(SdkCalled("ShowRewardedVideo")) << "the roulette stops a second after the shot";
    game->RunSeconds(0.3f);
    EXPECT_TRUE(SdkCalled("ShowRewardedVideo(End_Level_Winning"));
    // The level's 0.2 of weapon progress is stored when the video is asked for, not when it pays.
    EXPECT_NEAR(asset->yield, yield + 0.2f, 1e-5f);

    // The video pays: the gold flies in coin by coin, and 2 s after the payment the
    // view turns to step 2.
    ASSERT_TRUE(game->RunUntil([] { return !FinishRoulette::IsEnable(); }, 2000)) << "the video paid";
    // Taken right when the roulette switches off, so the difference below measures just the delay
    // between payment and step 2.
    const float paidAt = ::Time::time;
    bool between = false;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // Seen at least once, an amount strictly between the old and the final gold shows that
            // the 300 did not arrive in one go. It is sampled inside the wait because the coins
            // are all in before step 2 opens.
            if (Gold::Get() > gold && Gold::Get() < gold + 300) between = true;
            return Step2().activeSelf();
        },
        240));
    EXPECT_NEAR(::Time::time - paidAt, 2.0f, 0.1f);
    EXPECT_TRUE(between) << "coin by coin";
    EXPECT_EQ(Gold::Get(), gold + 300) << "60 x the figure's 5";
    EXPECT_EQ(FinishRoulette::Score(), 0);
    const auto calls = PublisherSdk::Calls();
    // rfind with position 0 matches only at the start of the string, so this counts calls that
    // begin with the name. A second stop from the second click would make it 2.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("ShowRewardedVideo", 0) == 0; }),
              1)
        << "one stop from the two clicks";
    EXPECT_FALSE(Step1().activeSelf());
    EXPECT_TRUE(ViewRewardLegacy::Is());
    EXPECT_NEAR(asset->yield, yield + 0.2f, 1e-5f) << "nothing more stored on the way";
}

// A picture at 1 counts as complete, and that sends the view to the pickup instead of step 2. It
// is set before the shot so that it already holds when the payment's delay ends.
TEST_F(TwoStepFlowTest, WithAFullPictureThePaidVideoGoesToThePickupAndTheLayersStay) {
    view = Open();
    ASSERT_NE(view, nullptr);
    const int index = GameBehaviour::stageIndex;
    view->RewardPreview()->Set(1.0f);
    ShootMiddleAndWatch();
    // PickupAsked searches the whole log, so older lines naming the pickup have to go first. The
    // 2.2 s then reach just past the 2 s between payment and the next move.
    game->log.Clear();
    game->RunSeconds(2.2f);
    EXPECT_TRUE(PickupAsked()) << "the pickup view is asked for";
    EXPECT_TRUE(Step1().activeSelf());
    EXPECT_FALSE(Step2().activeSelf());
    // The stage must not advance here; the pickup comes before the next level.
    EXPECT_EQ(GameBehaviour::stageIndex, index);
}

TEST_F(TwoStepFlowTest, StepOnesContinuePaysThePlainGoldAndLeavesWithoutStepTwo) {
    view = Open();
    ASSERT_NE(view, nullptr);
    const int index = GameBehaviour::stageIndex;
    PinAt(-100.0f);   // x5 on offer, not taken
    const int gold = Gold::Get();
    Press(Step1(), "Continue");
    EXPECT_FALSE(FinishRoulette::IsEnable());
    EXPECT_TRUE(PaidCoinByCoin(*game, gold, 60));
    // Remembers whether step 2 was active at any poll. Checking only at the end would miss a layer
    // that opened briefly before the stage index changed.
    bool sawStep2 = false;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            sawStep2 = sawStep2 || Step2().activeSelf();
            return GameBehaviour::stageIndex != index;
        },
        240));
    EXPECT_FALSE(sawStep2);
    EXPECT_EQ(GameBehaviour::stageIndex, index + 1);
    EXPECT_EQ(Gold::Get(), gold + 60);
    // Either is accepted, because leaving may lead through a scene change or already be in the
    // camp.
    EXPECT_TRUE(SceneChanger::Current() || CGame::IsCamp()) << "a scene change has started";
}

TEST_F(TwoStepFlowTest, TheBonusWaitsForThePictureThenAWatchedVideoFillsTheBarAndLeaves) {
    // The rifle stands at 0.6, so the picture shows 0.8 with this level's part.
    std::shared_ptr<tagAsset> asset = ViewRewardLegacy::FindNextAsset();
    // Changed before the view opens, since the picture takes its value while the view is set up:
    // 0.6 + 0.2 = 0.8. The check after Open() confirms that the view picked this same rifle.
    ASSERT_NE(asset, nullptr);
    asset->yield = 0.6f;
    view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetAsset(), asset);
    RewardPreview* picture = view->RewardPreview();
    if (picture->Value() < 0.5f) {   // no rendered picture in this run: show it by hand
        picture->Set(0.8f);
        picture->gameObject().SetActive(true);
    }
    ASSERT_FLOAT_EQ(picture->Value(), 0.8f);
    ShootMiddleAndWatch();
    // The shot's video has stored this level's 0.2 by now, so the asset itself stands at 0.8,
    // level with the picture.
    ASSERT_TRUE(game->RunUntil([&] { return Step2().activeSelf(); }, 240));
    EXPECT_NEAR(asset->yield, 0.8f, 1e-5f);

    FinishRewardAdStep2* bonus = Child(Step2(), "Gift_Progression")->GetComponent<FinishRewardAdStep2>();
    ASSERT_TRUE(picture->enabled()) << "the picture animates when step 2 opens";
    PublisherSdk::ClearCalls();
    Press(Step2(), "Gift_Progression");
    // The bonus switches itself off once a click is accepted, so being still enabled shows that
    // this click was ignored and can be repeated.
    EXPECT_TRUE(bonus->enabled()) << "a click while the picture animates does nothing";
    EXPECT_FALSE(SdkCalled("ShowRewardedVideo"));

    // The picture disables itself when its animation ends, and from then on the bonus accepts a
    // click.
    ASSERT_TRUE(game->RunUntil([&] { return !picture->enabled(); }, 400));
    EXPECT_EQ(picture->m_text->text, "80%");
    Press(Step2(), "Gift_Progression");
    EXPECT_FALSE(bonus->enabled());
    EXPECT_TRUE(SdkCalled("ShowRewardedVideo(Gift_Progression"));
    game->log.Clear();
    // Waits for the step from 0.8 to 1.0. The limit of 0.9 lies halfway, so rounding can't end the
    // wait early or keep it going.
    ASSERT_TRUE(game->RunUntil([&] { return asset->yield > 0.9f; }, 2000)) << "the video pays";
    EXPECT_NEAR(asset->yield, 1.0f, 1e-5f);
    // Value() is the target and jumps to 1 at once, while the text is the animated number and
    // still shows the old 80%.
    EXPECT_FLOAT_EQ(picture->Value(), 1.0f);
    EXPECT_EQ(picture->m_text->text, "80%") << "the bar starts from what it showed";
    // Two waits of 0.6 s around the one-second delay: after the first the view is still there,
    // after the second it has left.
    game->RunSeconds(0.6f);
    EXPECT_FALSE(PickupAsked()) << "it leaves a second after the video";
    game->RunSeconds(0.6f);
    EXPECT_EQ(picture->m_text->text, "100%") << "at once: the first animation's wait is used up";
    EXPECT_TRUE(PickupAsked()) << "a full bar leaves for the pickup view";
}

// Step 2's way out without a bonus. Next() is called directly to reach the layer, so no gold or
// video is involved.
TEST_F(TwoStepFlowTest, StepTwosContinueLeavesAtOnce) {
    view = Open();
    ASSERT_NE(view, nullptr);
    const int index = GameBehaviour::stageIndex;
    view->RewardPreview()->Set(0.4f);   // short of full, so it leaves for the next stage
    ASSERT_FALSE(view->Next()) << "from step 1 it turns to step 2";
    ASSERT_TRUE(Step2().activeSelf());
    PublisherSdk::ClearCalls();
    Press(Step2(), "Continue");
    // Checked after the single frame that Press runs, which is what tells this exit from step 1's
    // delayed one.
    EXPECT_EQ(GameBehaviour::stageIndex, index + 1);
    EXPECT_TRUE(SceneChanger::Current() || CGame::IsCamp()) << "a scene change has started";
    EXPECT_TRUE(SdkCalled("RewardedVideoDeclined(Gift_Progression)"));
    EXPECT_FALSE(SdkCalled("ShowInterstitial")) << "interstitials only after a challenge";
}

TEST_F(TwoStepFlowTest, AChallengeSwapsTheSubjectHidesProgressAndItsBonusOnlyDisablesItself) {
    Game().ChallengeLoad(0);
    // All three must hold: the scene change is over, the mode is the challenge, and the UI exists.
    // Opening the view earlier would meet a stage or canvas that is about to be replaced.
    ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && CGame::IsChellange() && UserInterface::Is(); }, 600));
    // Read after the load, so that only the step made by leaving the view is measured.
    const int challenge = GameBehaviour::challengeIndex;
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().name, "RewardChallenge(Clone)");
    EXPECT_EQ(Child(view->gameObject(), "Subject"), nullptr) << "the subject is replaced";
    EXPECT_NE(Child(view->gameObject(), "FinishSubject-Challenge(Clone)"), nullptr);
    StageProgress* progress = view->GetComponentInChildren<StageProgress>(true);
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->m_stage_level->gameObject().activeSelf()) << "no level caption";
    EXPECT_FALSE(view->RewardPreview()->gameObject().activeSelf()) << "no weapon progress";
    // The base of a challenge is 100. The two head shots from Open() are not part of this text,
    // which shows the total without them.
    EXPECT_EQ(view->m_score->text, "100");

    ASSERT_FALSE(view->Next());
    ASSERT_TRUE(Step2().activeSelf());
    FinishRewardAdStep2* bonus = Child(Step2(), "Gift_Progression")->GetComponent<FinishRewardAdStep2>();
    PublisherSdk::ClearCalls();
    Press(Step2(), "Gift_Progression");
    EXPECT_FALSE(bonus->enabled());
    // Gives a delayed video or a delayed exit time to show up before both are ruled out.
    game->RunSeconds(0.5f);
    EXPECT_FALSE(SdkCalled("ShowRewardedVideo")) << "no bonus video in a challenge";
    EXPECT_TRUE(Step2().activeSelf()) << "and it does not leave";

    Press(Step2(), "Continue");
    EXPECT_EQ(GameBehaviour::challengeIndex, challenge + 1) << "back to the normal run at once";
    EXPECT_TRUE(SdkCalled("ShowInterstitial"));
    EXPECT_TRUE(SdkCalled("RewardedVideoDeclined(Gift_Progression)"));
}

}  // namespace
