/*
 * Tests the one-step reward view in two settings. RewardViewTest boots just up to the main UI and
 * builds a stage controller by hand, so that texts, template choice, pin, sections and picture can
 * be checked for any stage kind. RewardFlowTest plays the end of a real level: it opens the view,
 * holds the pin on a section, presses Stop or Continue, then follows the gold, the camp coins, the
 * weapon progress and the change of stage. The view is a single static instance that a starting
 * stage closes, so the stage has to exist and have run a frame before the view is opened.
 */
#include "meta/outcome/ViewRewardLegacy.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "meta/economy/MetaCoin.h"
#include "meta/outcome/FinishRoulette.h"
#include "meta/outcome/RewardContinue.h"
#include "meta/outcome/RewardPreview.h"
#include "modes/challenge/HardLevelBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"
#include "tests/stage/level/TestStages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace {

// Test-side names for the stage classes; AddStage turns a value into the matching component.
enum class Kind { Normal, Minigame, Challenge, HardLevel };

// The choice of template and of gold rule follows the kind of stage, so the component's class
// matters here and not just its fields. Normal leaves the switch and gets the plain StageBehaviour
// below.
StageBehaviour& AddStage(GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::Minigame: return object.AddComponent<MinigameStage>();
        case Kind::Challenge: return object.AddComponent<ChallengeStage>();
        case Kind::HardLevel: return object.AddComponent<HardLevelBehaviour>();
        case Kind::Normal: break;
    }
    return object.AddComponent<StageBehaviour>();
}

// A text that isn't wired up gives "(none)", so a table row fails with a readable difference
// instead of a null access and the remaining rows still run.
std::string TextOf(const Ref<Text>& text) { return text ? text->text : "(none)"; }

// The game up to its main UI and HUD, with a stage controller of the kind made by hand.
class RewardViewTest : public MainUITest {
protected:
    void TearDown() override {
        // Static switches: left on, they would change the template that the next test gets.
        ABTest::Scavenger = ABTest::TwoStepFinish = false;
        MainUITest::TearDown();
    }
    // Replaces the stage of an earlier call, so a loop can go through several kinds in one boot.
    // The fields are set before the frame in which the stage starts. As that start closes an open
    // reward view, a test must make its stage first and open the view afterwards.
    StageBehaviour& MakeStage(Kind kind, int score = 0, int headShots = 0, bool boss = false) {
        // Destroyed at once and not at the end of the frame, so that two stages never exist side
        // by side while the new one registers.
        if (stageObject) GameObject::DestroyImmediate(stageObject.Get());
        stageObject = &GameObject::Create("Stage");
        StageBehaviour& stage = AddStage(*stageObject, kind);
        stage.nScore = score;
        stage.nHeadShot = headShots;
        stage.isBoss = boss;
        game->RunFrames(1);   // its start closes any reward view
        return stage;
    }
    // Opens the view for the stage made last and runs its set-up.
    ViewRewardLegacy* Open() {
        // Opens by the direct call; the flow tests use the message handler. The frame is needed
        // because the texts and the picture are filled in during set-up, after creation.
        ViewRewardLegacy::ONLegacy();
        game->RunFrames(1);
        return ViewRewardLegacy::ThisLegacy.Get();
    }
    void Close() {
        // The frame lets the removal finish, so the caller can check that nothing is left.
        ViewRewardLegacy::CloseLegacy();
        game->RunFrames(1);
    }
    // Holds the current stage between calls and counts as empty once the object has been
    // destroyed.
    Ref<GameObject> stageObject;
};

// A normal level is worth 50, a challenge 100 and a minigame its score; a boss adds 100. Head
// shots add 5 each to the gold line, but in these three modes not to the score text: 4 of them
// leave "50" and give "+70". Camp coins are a tenth of the gold line, rounded down, so 155 gives
// 15 and 1339 gives 133.
TEST_F(RewardViewTest, TheTextsShowTheLevelsGoldByMode) {
    struct Row {
        const char* name;
        Kind kind;
        int score;
        bool boss;
        int headShots;
        const char* view;       // the template's root
        const char* total;      // the score text
        const char* gold;       // the gold line
        const char* headShot;   // the head-shot line
        const char* metaCoin;   // the camp-coin line
    };
    // The minigame row has a score above a thousand to show the two formats apart: 1234 + 100
    // reads "1,334" in the score text, while the gold line reads "+1339" without a comma. The last
    // row gives a hard level a large score and a boss to prove that neither counts there.
    const Row rows[] = {
        {"normal", Kind::Normal, 7, false, 0, "Reward-Legacy", "50", "+50", "+0", "+5"},
        {"normal, 4 head shots", Kind::Normal, 7, false, 4, "Reward-Legacy", "50", "+70", "+20", "+7"},
        {"boss level", Kind::Normal, 7, true, 1, "Reward-Legacy", "150", "+155", "+5", "+15"},
        {"challenge", Kind::Challenge, 7, false, 0, "RewardChallenge-Legacy", "100", "+100", "+0", "+10"},
        {"boss challenge", Kind::Challenge, 7, true, 2, "RewardChallenge-Legacy", "200", "+210", "+10", "+21"},
        {"minigame: its score, boss bonus, no digit groups in the lines", Kind::Minigame, 1234, true, 1,
         "Reward-Legacy", "1,334", "+1339", "+5", "+133"},
        {"hard level, 2 head shots", Kind::HardLevel, 7, false, 2, "RewardHardLevel", "310", "+310", "+30", "+31"},
        {"hard level: 300 whatever the score and boss", Kind::HardLevel, 999, true, 0, "RewardHardLevel", "300", "+300",
         "+0", "+30"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeStage(row.kind, row.score, row.headShots, row.boss);
        ViewRewardLegacy* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject().name, std::string(row.view) + "(Clone)");
        // The view hangs directly under the main canvas, not under the stage, so it doesn't go
        // away just because the stage object is destroyed.
        EXPECT_EQ(view->transform().parent(), &MainUI::Canvas()->transform());
        EXPECT_EQ(TextOf(view->m_score), row.total);
        EXPECT_EQ(TextOf(view->m_score_default), row.gold);
        EXPECT_EQ(TextOf(view->m_score_headshot), row.headShot);
        EXPECT_EQ(TextOf(view->m_metaCoin), row.metaCoin);
        // Closed before the next row, so each row reads a freshly filled view. Opening while one
        // is still there would create nothing and show the old texts.
        Close();
        EXPECT_FALSE(ViewRewardLegacy::Is());
    }
}

// The two switches are ranked differently by kind. In a challenge and a hard level the scavenger
// switch wins when both are on; in a normal level and a minigame the two-step switch wins. The
// rows with both switches on are the ones that prove the ranking.
TEST_F(RewardViewTest, TheTemplateFollowsTheStageKindAndTheSwitches) {
    struct Row {
        Kind kind;
        bool scavenger;
        bool twoStep;
        const char* name;
    };
    const Row rows[] = {
        {Kind::Challenge, true, true, "Reward-Challenge-3.6"},   // the scavenger switch first in a challenge
        {Kind::Challenge, false, true, "RewardChallenge"},
        {Kind::Challenge, false, false, "RewardChallenge-Legacy"},
        {Kind::HardLevel, true, true, "Reward-HardLevel-3.6"},
        {Kind::HardLevel, false, true, "RewardHardLevel"},
        {Kind::Normal, true, true, "Reward"},                  // the two-step switch first elsewhere
        {Kind::Minigame, true, false, "Reward-Legacy-3.6"},
        {Kind::Normal, false, false, "Reward-Legacy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The name depends on the current stage, so a new one is made for each row. No view is
        // opened: TemplateName only answers which one would be.
        MakeStage(row.kind);
        ABTest::Scavenger = row.scavenger;
        ABTest::TwoStepFinish = row.twoStep;
        EXPECT_EQ(ViewRewardLegacy::TemplateName(), row.name);
    }
}

// Creates the templates by name and so passes by the stage kind and the switches. One normal stage
// is enough for all six, and a template with a broken link shows up even if no other test selects
// it.
TEST_F(RewardViewTest, EveryOneStepTemplateHoldsTheViewItsRouletteAndAPressableContinue) {
    MakeStage(Kind::Normal);
    for (const char* name : {"Reward-Legacy", "RewardChallenge-Legacy", "RewardHardLevel", "Reward-Legacy-3.6",
                             "Reward-Challenge-3.6", "Reward-HardLevel-3.6"}) {
        SCOPED_TRACE(name);
        Transform* made = MainUI::Create(name);
        ASSERT_NE(made, nullptr);
        // Set-up happens in this frame, including the view entering itself as the current one,
        // which is checked next.
        game->RunFrames(1);
        GameObject& root = made->gameObject();
        ViewRewardLegacy* view = root.GetComponent<ViewRewardLegacy>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ViewRewardLegacy::ThisLegacy.Get(), view);
        EXPECT_TRUE(view->m_score && view->m_score_default && view->m_score_headshot && view->m_metaCoin);
        ASSERT_NE(view->Preview(), nullptr);
        EXPECT_NE(view->Preview()->m_fillAmount.Get(), nullptr);
        EXPECT_NE(view->Preview()->m_text.Get(), nullptr);
        FinishRoulette* roulette = root.GetComponentInChildren<FinishRoulette>(true);
        ASSERT_NE(roulette, nullptr);
        EXPECT_EQ(FinishRoulette::Get(), roulette);
        // The section tests address the list by index up to 4 and expect the multiplier 5 in the
        // middle.
        ASSERT_EQ(roulette->GetList().size(), 5u);
        ASSERT_NE(roulette->Pin(), nullptr);
        EXPECT_TRUE(roulette->m_reward && roulette->m_gold_regen);
        // The swing goes this far to either side. Five sections of 180 make 900, so 450 carries
        // the pin exactly from one end of the bar to the other.
        EXPECT_FLOAT_EQ(roulette->Pin()->fWidth, 450.0f) << "half the bar";

        // The continue button is in front where it stands on screen.
        GameObject* button = Child(root, "Continue");
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<RewardContinue>(), nullptr);
        EXPECT_TRUE(InFront(*button));
        // Searched by name, as the flow tests press it by the same name.
        GameObject* stop = Child(root, "Stop");
        EXPECT_TRUE(stop && stop->GetComponent<Button>());

        // Removed at once, because the view and the roulette are both found through static access
        // and the next template must not meet the old ones. The check after it shows that no frame
        // is needed for this.
        GameObject::DestroyImmediate(&root);
        EXPECT_FALSE(ViewRewardLegacy::Is());
    }
}

// Two direct calls and one through the message handler come before any frame has run, so the guard
// against a second view has to work from the moment of creation and not only after set-up.
TEST_F(RewardViewTest, ASecondOpenCreatesNothingAndAClosedViewOpensAgain) {
    MakeStage(Kind::Normal);
    ViewRewardLegacy::ONLegacy();
    ViewRewardLegacy::ONLegacy();
    ViewRewardLegacy::funcON({}, {});
    game->RunFrames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<ViewRewardLegacy>().size(), 1u);
    ViewRewardLegacy* first = ViewRewardLegacy::ThisLegacy.Get();
    ASSERT_NE(first, nullptr);
    Close();
    EXPECT_TRUE(GameObject::FindObjectsOfType<ViewRewardLegacy>().empty());
    // Closing is harmless with nothing open, so callers don't have to ask first.
    ViewRewardLegacy::CloseLegacy();   // none open: nothing
    ViewRewardLegacy* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(ViewRewardLegacy::Is());
}

// The position is 450 times the sine of pi times the phase, with a full swing for each 2 of phase.
// Phase 1.25 gives 450 x -0.7071 = -318.198, and 4.5 is the same place as 0.5 after two full
// swings.
TEST_F(RewardViewTest, ThePinSwingsFromTheRightEndAcrossTheBar) {
    MakeStage(Kind::Normal);
    ViewRewardLegacy* view = Open();
    ASSERT_NE(view, nullptr);
    FinishRoulettePin* pin = FinishRoulette::Get()->Pin();
    struct Row {
        float lerp;
        float x;
    };
    // Starting at phase 0.5 with 0.5 a second: middle after 1 s, left end after 2 s,
    // middle again after 3 s, right end after 4 s.
    for (const Row& row : {Row{0.5f, 450.0f}, Row{1.0f, 0.0f}, Row{1.5f, -450.0f}, Row{2.0f, 0.0f},
                           Row{2.5f, 450.0f}, Row{4.5f, 450.0f}, Row{1.25f, -318.198f}}) {
        SCOPED_TRACE(row.lerp);
        EXPECT_NEAR(pin->PositionAt(row.lerp), row.x, 0.01f);
    }
    // Read rather than taken as 0.5, since the frame in Open() has already moved the phase a
    // little.
    const float start = pin->fLerp;
    game->RunSeconds(2.0f);
    // 2 s at 0.5 a second add 1.0. The tolerance of 0.05 stands for a tenth of a second, enough
    // for the frames not summing to exactly 2 s.
    EXPECT_NEAR(pin->fLerp - start, 1.0f, 0.05f);
    EXPECT_NEAR(pin->Transform()->anchoredPosition().x, pin->PositionAt(pin->fLerp), 0.01f);
    // Deliberately loose: around the turning point the sine is flat, so small errors in the phase
    // barely move the pin away from -450.
    EXPECT_LT(pin->Transform()->anchoredPosition().x, -400.0f) << "near the left end after 2 s";

    // Stopping leaves the pin where it is and doesn't send it back. Other tests rely on this to
    // place it by hand.
    pin->Stop();
    const float stopped = pin->Transform()->anchoredPosition().x;
    game->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(pin->Transform()->anchoredPosition().x, stopped);
}

TEST_F(RewardViewTest, TheSectionUnderThePinSetsTheOfferAndAGapKeepsTheLastOne) {
    MakeStage(Kind::Normal, 0, 2);   // 50 + 10
    ViewRewardLegacy* view = Open();
    ASSERT_NE(view, nullptr);
    FinishRoulette* roulette = FinishRoulette::Get();
    FinishRoulettePin* pin = roulette->Pin();
    // Must come before the first placing, or the pin would overwrite the position in the next
    // frame.
    pin->Stop();
    const auto& sections = roulette->GetList();   // x2 x3 x5 x3 x2, 180 wide, centred at -360 .. 360
    const auto place = [&](float x) {
        // Only x decides the section; y is kept so the pin stays on its bar. The frame lets the
        // roulette look again at what lies under it.
        pin->Transform()->SetAnchoredPosition(Vector2(x, pin->Transform()->anchoredPosition().y));
        game->RunFrames(1);
    };
    const auto offer = [&] { return roulette->m_reward->text; };

    place(0.0f);
    ASSERT_EQ(roulette->Section(), sections[2].Get());
    EXPECT_EQ(offer(), "300");
    // True gives the gold with the multiplier, 60 x 5, and false the plain 60 that Continue pays.
    EXPECT_EQ(roulette->GetGold(true), 300);
    EXPECT_EQ(roulette->GetGold(false), 60);
    // The section under the pin is opaque and the others are half transparent.
    EXPECT_FLOAT_EQ(sections[2]->Image()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(sections[1]->Image()->color.a, 0.5f);

    // 90 is the right edge of the middle section (0 + 90) and also the left edge of the fourth
    // (180 - 90).
    place(90.0f);   // the border belongs to the section on its left
    EXPECT_EQ(roulette->Section(), sections[2].Get());

    // Shrink the fourth section to open a gap between 230 and 270.
    sections[3]->Transform()->sizeDelta = Vector2(100.0f, sections[3]->Transform()->sizeDelta->y);
    place(250.0f);
    EXPECT_EQ(roulette->Section(), sections[2].Get()) << "over a gap the last section stays";
    EXPECT_EQ(offer(), "300");

    // Inside the fifth section, from 270 to 450, with multiplier 2: 60 x 2 = 120. The section that
    // was kept over the gap has to dim only now.
    place(300.0f);
    EXPECT_EQ(roulette->Section(), sections[4].Get());
    EXPECT_EQ(offer(), "120");
    EXPECT_FLOAT_EQ(sections[2]->Image()->color.a, 0.5f) << "the previous section dims again";
    EXPECT_FLOAT_EQ(sections[4]->Image()->color.a, 1.0f);
}

// The picture has a target and a shown number. Value() gives the target at once, 0.4 + 0.2 = 0.6,
// while text and fill start at the old 0.4 and move up later.
TEST_F(RewardViewTest, ThePictureShowsTheProgressThisLevelBringsAndEasesUpToIt) {
    MakeStage(Kind::Normal);
    ViewRewardLegacy* view = Open();
    ASSERT_NE(view, nullptr);
    RewardPreview* picture = view->Preview();
    ASSERT_NE(picture, nullptr);
    // A tagAsset made just for this test, so the start value is known and no rifle of the library
    // is changed.
    auto asset = std::make_shared<tagAsset>();
    asset->id = "Test_Rifle";
    asset->yield = 0.4f;
    Sprite* sprite = Resources::Load<Sprite>("StageImage/Set0/000");
    if (!sprite) GTEST_SKIP() << "no sprite to show";
    LibraryBase::Active(&picture->gameObject());
    view->SetupPreload(sprite, asset);
    EXPECT_FLOAT_EQ(picture->Value(), 0.6f);
    EXPECT_EQ(picture->m_text->text, "40%");
    // The fill doesn't equal the share: 0.49 at 40% and 0.61 at 60% both fit 0.25 + 0.6 x share.
    // Both ends are checked because one value alone would not show the scale.
    EXPECT_NEAR(picture->m_fillAmount->fillAmount(), 0.49f, 1e-4f);
    EXPECT_FALSE(RewardPreview::IsComplete());
    // 1.4 s is still within the first animation's wait. Together with the next 1.2 s it makes 2.6
    // s, by which time the wait and the rise are both over.
    game->RunSeconds(1.4f);
    EXPECT_EQ(picture->m_text->text, "40%") << "the first animation waits";
    game->RunSeconds(1.2f);
    EXPECT_EQ(picture->m_text->text, "60%");
    EXPECT_NEAR(picture->m_fillAmount->fillAmount(), 0.61f, 1e-4f);
    // A finished animation switches the component off, which others use as the sign that the
    // picture is at rest.
    EXPECT_FALSE(picture->enabled());

    picture->Set(1.0f);
    // Goes by the target and not by the shown number, so the view can decide where to go next
    // before the bar has visibly filled.
    EXPECT_TRUE(RewardPreview::IsComplete()) << "full as soon as it shows 1";
    // 1.1 s would not even cover the wait of the first animation, so reaching 100% shows that this
    // one had none.
    game->RunSeconds(1.1f);
    EXPECT_EQ(picture->m_text->text, "100%") << "later animations start at once";
}

// Set is overloaded for a number, a render texture, a camera and a model. The casts on the null
// arguments pick the overload, as a bare nullptr would fit several of them.
TEST_F(RewardViewTest, APictureShowsARenderTextureAsAStillAndOwnsItsModel) {
    MakeStage(Kind::Normal);
    ViewRewardLegacy* view = Open();
    ASSERT_NE(view, nullptr);
    RewardPreview* picture = view->Preview();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->Image(), nullptr);
    Image* fill = picture->m_fillAmount.Get();
    ASSERT_NE(fill, nullptr);
    // Kept to show that null arguments leave the old picture in place instead of clearing it.
    const Ref<Sprite> before = picture->Image()->sprite;
    picture->Set(static_cast<RenderTexture*>(nullptr));
    picture->Set(static_cast<Camera*>(nullptr));
    EXPECT_EQ(picture->Image()->sprite, before) << "nothing for none";

    // The sides differ, so a swapped width and height would be noticed in the sprite's rectangle
    // below.
    RenderTexture* texture = RenderTexture::Create(300, 120, 24, "Still");
    picture->Set(texture);
    const Sprite* still = picture->Image()->sprite.Get();
    ASSERT_NE(still, nullptr);
    // A live texture would go on changing with whatever is rendered into it next; the still keeps
    // this picture.
    EXPECT_NE(still->texture.Get(), texture) << "a copy, not the live texture";
    EXPECT_FLOAT_EQ(still->rect.width, 300.0f);
    EXPECT_FLOAT_EQ(still->rect.height, 120.0f);
    EXPECT_FLOAT_EQ(still->pivot.x, 0.0f);
    EXPECT_FLOAT_EQ(picture->Image()->rectTransform()->rect().width, 300.0f) << "at its native size";
    // Both images need the same sprite, as the fill uncovers part of the picture that lies under
    // it.
    EXPECT_EQ(fill->sprite.Get(), still) << "the fill shows the same picture";

    GameObject& model = GameObject::Create("Model");
    // Doesn't keep the model alive: the reference turns empty when the object is destroyed, and
    // that is what the last check reads.
    const Ref<GameObject> owned(&model);
    // Null comes first, then the real model, so the null call has no model to drop.
    picture->Set(static_cast<GameObject*>(nullptr));
    picture->Set(&model);
    picture->Slide(Vector2(100.0f, 0.0f));   // without a tween it stays
    Close();
    game->RunFrames(1);
    EXPECT_FALSE(owned) << "the model goes with the picture";
}

// The game booted into its first level with the SDK ready: the level end for real.
class RewardFlowTest : public InLevelTest {
protected:
    // Sets the head shots on the level's own stage before opening, since the gold is worked out
    // from them. The boss flag is cleared so that the base is 50 in a normal level and 100 in a
    // challenge.
    ViewRewardLegacy* Open(int headShots) {
        StageBehaviour* stage = StageBehaviour::Get();
        stage->nHeadShot = headShots;
        stage->isBoss = false;
        ViewRewardLegacy::funcON({}, {});
        game->RunFrames(1);
        return ViewRewardLegacy::ThisLegacy.Get();
    }
    // Puts the pin on a section and leaves it there.
    void PinOn(int index) {
        FinishRoulette* roulette = FinishRoulette::Get();
        roulette->Pin()->Stop();
        const float x = roulette->GetList()[index]->Transform()->anchoredPosition().x;
        roulette->Pin()->Transform()->SetAnchoredPosition(Vector2(x, 0.0f));
        game->RunFrames(1);
    }
    // Presses a button of the view through its UI button (the click's gate included).
    void Press(ViewRewardLegacy& view, const std::string& name) {
        GameObject* button = Child(view.gameObject(), name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy());
        button->GetComponent<Button>()->Press();
        game->RunFrames(1);
    }
        static CGame& Game() { return *ApplicationBehaviourBase::This->Game; }
    void PayByVideo(int stageIndex, bool reserved);
};

// The video path from a level standing at stageIndex: pays 180 for base 50, 2 head
// shots and the x3 section, with 18 camp coins held or credited, then goes on.
void RewardFlowTest::PayByVideo(int stageIndex, bool reserved) {
    GameBehaviour::stageIndex = stageIndex;
    // Static and possibly filled by an earlier test, so it is cleared to let the check below
    // compare with 18 or 0 directly.
    MetaCoin::nReserve = 0;
    ViewRewardLegacy* view = Open(2);
    ASSERT_NE(view, nullptr);
    const std::shared_ptr<tagAsset> asset = view->GetAsset();
    ASSERT_NE(asset, nullptr) << "a rifle is still locked at the start";
    const float yield = asset->yield;
    PinOn(1);   // x3
    EXPECT_EQ(FinishRoulette::Get()->m_reward->text, "180");
    const int gold = Gold::Get();
    const int coins = MetaCoin::Get();
    PublisherSdk::ClearCalls();

    Press(*view, "Stop");
    // Read one frame after the click, before the video has paid. Weapon progress on this path
    // doesn't depend on the video's end.
    EXPECT_NEAR(asset->yield, yield + 0.2f, 1e-5f) << "stored when the video is asked for";
    EXPECT_TRUE(SdkCalled("ShowRewardedVideo(End_Level_Winning"));
    EXPECT_TRUE(PaidCoinByCoin(*game, gold, 180));
    game->RunFrames(5);
    EXPECT_EQ(Gold::Get(), gold + 180);
    // Exactly one of the two places gets the 18 coins: the reserve, with the balance unchanged, or
    // the balance, with the reserve at 0. Checking both rules out a double credit and a loss.
    EXPECT_EQ(MetaCoin::nReserve, reserved ? 18 : 0);
    EXPECT_EQ(MetaCoin::Get(), coins + (reserved ? 0 : 18));
    EXPECT_FALSE(FinishRoulette::IsEnable());
    // With the roulette off and its score at 0, nothing is left that a later press could pay out.
    EXPECT_EQ(FinishRoulette::Score(), 0);

    // The continue button no longer pays.
    Press(*view, "Continue");
    game->RunFrames(30);
    EXPECT_EQ(Gold::Get(), gold + 180);
    // The declined event belongs to passing up the video, so pressing Continue after watching it
    // must not send one.
    EXPECT_FALSE(SdkCalled("RewardedVideoDeclined"));

    ASSERT_TRUE(game->RunUntil([&] { return GameBehaviour::stageIndex != stageIndex; }, 240));
    EXPECT_EQ(GameBehaviour::stageIndex, stageIndex + 1);
    // Leaving is the other moment at which progress is stored. After a watched video it has to be
    // skipped there, or the rifle would gain 0.4 for one level.
    EXPECT_NEAR(asset->yield, yield + 0.2f, 1e-5f) << "stored once";
    EXPECT_TRUE(SceneChanger::Current() || CGame::IsCamp()) << "a scene change has started";
    // The view outlasts the change of the index and closes only later, hence the longer limit.
    ASSERT_TRUE(game->RunUntil([] { return !ViewRewardLegacy::Is(); }, 600)) << "the next scene closes the view";
}

// Stage index 1 lies on the early side, where the coins go straight to the balance.
TEST_F(RewardFlowTest, AWatchedVideoEarlyOnPaysTheMultipleAndCreditsTheCampCoins) { PayByVideo(1, false); }

// Stage index 4 lies on the side where the coins are held back. The border between the two isn't
// tried itself.
TEST_F(RewardFlowTest, AWatchedVideoFromTheThirdStageOnHoldsTheCampCoinsForTheCamp) { PayByVideo(4, true); }

// The counterpart of the video path: plain gold, no video, and the 0.2 of progress stored on
// leaving instead of on the click.
TEST_F(RewardFlowTest, ContinuePaysThePlainGoldAndTwoSecondsLaterGoesOn) {
    const int index = GameBehaviour::stageIndex;
    // Cleared before opening because the level report is sent while the view opens. The second
    // clearing, just before the press, then separates the view's calls from the button's.
    PublisherSdk::ClearCalls();
    ViewRewardLegacy* view = Open(2);
    ASSERT_NE(view, nullptr);
    const std::shared_ptr<tagAsset> asset = view->GetAsset();
    ASSERT_NE(asset, nullptr);
    const float yield = asset->yield;
    EXPECT_TRUE(SdkCalled("LevelCompleted(")) << "a won normal level is reported";
    // The offer stands at 60 x 5 = 300, so a payment of 60 can't be mistaken for the multiplied
    // one.
    PinOn(2);   // x5 on offer, not taken
    const int gold = Gold::Get();
    PublisherSdk::ClearCalls();

    Press(*view, "Continue");
    RewardContinue* button = view->GetComponentInChildren<RewardContinue>(true);
    // The button switches itself off after the accepted click, and the roulette goes with it, so
    // Stop has nothing left to pay.
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(FinishRoulette::IsEnable());
    EXPECT_EQ(FinishRoulette::Score(), 0);
    EXPECT_TRUE(PaidCoinByCoin(*game, gold, 60));
    game->RunFrames(5);
    EXPECT_EQ(Gold::Get(), gold + 60);
    EXPECT_FALSE(SdkCalled("ShowRewardedVideo")) << "no video on the continue path";

    // A second press pays nothing more.
    button->OnClick();
    game->RunSeconds(0.3f);
    EXPECT_EQ(Gold::Get(), gold + 60);

    // Unchanged until here and 0.2 higher right after the index moves, which places the storing at
    // the moment of leaving.
    EXPECT_FLOAT_EQ(asset->yield, yield) << "the progress is stored when it leaves";
    EXPECT_EQ(GameBehaviour::stageIndex, index);
    ASSERT_TRUE(game->RunUntil([&] { return GameBehaviour::stageIndex != index; }, 240));
    EXPECT_EQ(GameBehaviour::stageIndex, index + 1);
    EXPECT_NEAR(asset->yield, yield + 0.2f, 1e-5f);
    EXPECT_TRUE(SceneChanger::Current() || CGame::IsCamp()) << "a scene change has started";
    // The declined event may follow the change of stage by a little, so it gets half a second
    // before it is looked for.
    game->RunSeconds(0.5f);
    EXPECT_TRUE(SdkCalled("RewardedVideoDeclined(End_Level_Winning)")) << "the SDK hears of the passed-up video";
    EXPECT_FALSE(SdkCalled("ShowInterstitial")) << "interstitials only after a challenge";
}

TEST_F(RewardFlowTest, AChallengeGoesBackToTheNormalRunWithTheChallengeAdvanced) {
    Game().ChallengeLoad(0);
    // Waits for the scene change to end, the challenge mode to be on and the UI to exist, so that
    // the view opens on the challenge's own stage.
    ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && CGame::IsChellange() && UserInterface::Is(); }, 600));
    // Both indices are read after the load: the stage index has to stay as it is now, and the
    // challenge index has to go up by one.
    const int stage = GameBehaviour::stageIndex;
    const int challenge = GameBehaviour::challengeIndex;
    PublisherSdk::ClearCalls();
    ViewRewardLegacy* view = Open(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().name, "RewardChallenge-Legacy(Clone)");
    EXPECT_EQ(view->m_score->text, "100");
    EXPECT_FALSE(view->Preview()->gameObject().activeSelf()) << "no weapon progress in a challenge";
    EXPECT_FALSE(SdkCalled("LevelCompleted(")) << "no level-complete report for a challenge";
    const int gold = Gold::Get();
    PublisherSdk::ClearCalls();
    Press(*view, "Continue");
    // No head shots and no boss, so the gold is the plain 100 of a challenge.
    EXPECT_TRUE(PaidCoinByCoin(*game, gold, 100));
    // Waits for the challenge index, not the stage index, which doesn't move on this path and
    // would let the wait run out.
    ASSERT_TRUE(game->RunUntil([&] { return GameBehaviour::challengeIndex != challenge; }, 240));
    EXPECT_EQ(GameBehaviour::challengeIndex, challenge + 1);
    EXPECT_EQ(GameBehaviour::stageIndex, stage) << "back to the same stage of the normal run";
    // The interstitial is shown after a challenge and may come shortly after the index has
    // changed, so it too gets half a second.
    game->RunSeconds(0.5f);
    EXPECT_TRUE(SdkCalled("ShowInterstitial"));
    EXPECT_TRUE(SdkCalled("RewardedVideoDeclined"));
}

}  // namespace
