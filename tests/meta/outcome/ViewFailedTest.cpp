/*
 * Opens the level-failed view over a booted level and checks what its revive and skip buttons do
 * when their video is watched, declined or unavailable. A test opens the view, presses a button
 * and runs frames until the video has closed. A watched video closes the view and restores the
 * player or moves on to the next stage; otherwise the view stays and the button remains off. The
 * variant flags, the SDK settings and its call log are shared static state, so tests set or clear
 * what they depend on before they act.
 */
#include "meta/outcome/ViewFailed.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/UserInterface.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/outcome/ButtonLevelSkip.h"
#include "meta/outcome/ButtonRevive.h"
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/TextBehaviour.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// The game booted into its first level, the SDK ready and the input gate open.
class ViewFailedTest : public InLevelTest {
protected:
    void SetUp() override {
        InLevelTest::SetUp();
        // These flags are static and keep their values from one test to the next, so each test
        // starts with all four off and turns on what it needs.
        ABTest::Combat = ABTest::TimeLimit = ABTest::Bullets = ABTest::KvSnife = false;
    }
    // Opens the view and runs its first frame.
    ViewFailed* Open() {
        ViewFailed::ON();
        game->RunFrames(1);
        // Null when no view is open, so callers check the result before they use it.
        return ViewFailed::This.Get();
    }
    template <class T>
    static T* ButtonOf(ViewFailed& view) {
        // Inactive children are searched too, so a button is found even while it is hidden.
        return view.GetComponentInChildren<T>(true);
    }
    template <class T>
    static void Click(ViewFailed& view) {
        // Presses the button component directly, with no touch and no test of what lies in front
        // of it. The tapped skip test goes through the touch input instead.
        ButtonOf<T>(view)->template GetComponent<Button>()->Press();
    }
    // Until the open video (if any) has closed, and a few frames for the message queue.
    void RunUntilVideoClosed() {
        // Returns at once when no video opened, as with no fill. A failed ASSERT leaves only this
        // helper, so the calling test still runs on to its own checks.
        ASSERT_TRUE(game->RunUntil([] { return !PublisherSdk::IsShowingAd(); }, 240));
        game->RunFrames(3);
    }
    static int VideoRequests(const std::string& placement) {
        const auto& calls = PublisherSdk::Calls();
        // The log keeps growing, so callers compare the count before and after a press. Only the
        // start of the entry is matched, which leaves room for further arguments after the
        // placement.
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.rfind("ShowRewardedVideo(" + placement, 0) == 0;
        }));
    }
    static CGame& Game() { return *ApplicationBehaviourBase::This->Game; }
};

TEST_F(ViewFailedTest, OpensOnceOverTheLevelHidesTheHudAimAndReportsTheFailure) {
    // The aim is switched on first, so that finding it hidden later is the view's doing. Clearing
    // the log then ties the LevelFailed entry to this opening.
    InterfaceEventListener::SnipeScreen(true);
    PublisherSdk::ClearCalls();
    ViewFailed::ON();
    // The second call must leave the open view alone; the count of one below would otherwise be
    // two.
    ViewFailed::ON();
    game->RunFrames(1);
    ASSERT_EQ(GameObject::FindObjectsOfType<ViewFailed>().size(), 1u);
    ViewFailed* view = ViewFailed::This.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ViewFailed::Is());
    EXPECT_EQ(view->transform().parent(), &MainUI::Canvas()->transform());
    EXPECT_FALSE(InterfaceEventListener::GetSnipeScreen()->activeSelf());
    EXPECT_FALSE(InterfaceEventListener::IsHint());
    EXPECT_THAT(PublisherSdk::Calls(), testing::Contains(testing::StartsWith("LevelFailed(")));
    ASSERT_NE(ButtonOf<ButtonRevive>(*view), nullptr);
    ASSERT_NE(ButtonOf<ButtonLevelSkip>(*view), nullptr);
    EXPECT_TRUE(view->m_skip && view->m_skip->activeSelf()) << "the skip is offered outside challenges";

    ViewFailed::OFF();
    // Is() and the search for objects are both read a frame after closing, when the view's object
    // has to be gone.
    game->RunFrames(1);
    EXPECT_FALSE(ViewFailed::Is());
    EXPECT_TRUE(GameObject::FindObjectsOfType<ViewFailed>().empty());
    ViewFailed::OFF();   // none open: nothing
    EXPECT_NE(Open(), nullptr) << "a closed view opens again";
}

TEST_F(ViewFailedTest, ARevivedVideoGivesBackWhatTheVariantRanOutOfAndPlaysOn) {
    enum class Variant { Combat, TimeLimit, Bullets };
    struct Row {
        const char* name;
        Variant variant;
    };
    const Row rows[] = {{"combat", Variant::Combat}, {"time limit", Variant::TimeLimit}, {"bullet limit", Variant::Bullets}};
    PlayerBehaviour* player = PlayerBehaviour::Get();
    ASSERT_NE(player, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ABTest::Combat = row.variant == Variant::Combat;
        ABTest::TimeLimit = row.variant == Variant::TimeLimit;
        ABTest::Bullets = row.variant == Variant::Bullets;
        ABTest::KvSnife = true;
        // Switched off beforehand, so an active snipe screen after the video shows that the revive
        // turned it on.
        InterfaceEventListener::SnipeScreen(false);
        // What the variant ran out of.
        player->fLifeMax = 0.0f;   // a health never set must not revive to nothing
        player->fLife = 0.0f;
        InterfaceEventListener::Timer(0.4f, row.variant == Variant::TimeLimit);
        // Emptied in each row, not just in the bullet one: the combat row later expects Lifes() to
        // be 0 still, which would fail if its revive handed out bullets as well.
        player->SetBullets(0);
        // The bullet panel as the level's start sets it up in its variant.
        InterfaceEventListener::Bullet(row.variant == Variant::Bullets);
        InterfaceEventListener::Bullets(row.variant == Variant::Bullets);

        ViewFailed* view = Open();
        ASSERT_NE(view, nullptr);
        ButtonRevive* revive = ButtonOf<ButtonRevive>(*view);
        Click<ButtonRevive>(*view);
        EXPECT_FALSE(revive->enabled()) << "off as soon as the video is asked for";
        EXPECT_TRUE(ViewFailed::Is()) << "open while the video plays";
        RunUntilVideoClosed();

        EXPECT_FALSE(ViewFailed::Is());
        EXPECT_TRUE(InterfaceEventListener::GetSnipeScreen()->activeSelf()) << "the snipe screen returns";
        switch (row.variant) {
        case Variant::Combat:
            // The maximum was set to 0 above, so it has to be checked on its own: with both values
            // left at 0 the equality below would pass without any health.
            EXPECT_GT(player->fLifeMax, 0.0f);
            EXPECT_EQ(player->fLife, player->fLifeMax);
            EXPECT_FLOAT_EQ(InterfaceEventListener::GetPlayerLife()->fillAmount(), 1.0f);
            EXPECT_EQ(PlayerBehaviour::Lifes(), 0) << "only the lost variant's part applies";
            break;
        case Variant::TimeLimit: {
            const float time = InterfaceEventListener::GetTime();
            // The expected time is the 0.4 seconds that were left plus 30 from the revive.
            EXPECT_NEAR(time, 30.4f, 0.2f) << "the video's frames counted down a little at most";
            EXPECT_TRUE(InterfaceEventListener::IsTimer());
            game->RunSeconds(0.5f);
            EXPECT_LT(InterfaceEventListener::GetTime(), time) << "the countdown runs again";
            break;
        }
        case Variant::Bullets: {
            EXPECT_EQ(PlayerBehaviour::Lifes(), 5);
            // The stored count and the panel are separate, so the test also wants the counter
            // visible and its text brought up to date.
            const GameObject& counter = InterfaceEventListener::This->m_bullets->gameObject();
            EXPECT_TRUE(counter.activeInHierarchy());
            EXPECT_EQ(counter.GetComponentInChildren<::Text>(true)->text, "x 5");
            break;
        }
        }
        // The old view must be gone before the next row, since opening while one is still there
        // adds no new one.
        game->RunFrames(1);
        EXPECT_TRUE(GameObject::FindObjectsOfType<ViewFailed>().empty());
    }
}

TEST_F(ViewFailedTest, ASkipPassesTheLevelAndLoadsTheNextOneWhichClosesTheView) {
    // Both values are copied before the press, because the skip replaces the current stage and its
    // index.
    const int index = GameBehaviour::stageIndex;
    const std::string lost = GameBehaviour::currentStage.name();
    ViewFailed* view = Open();
    ASSERT_NE(view, nullptr);
    ButtonLevelSkip* skip = ButtonOf<ButtonLevelSkip>(*view);
    Click<ButtonLevelSkip>(*view);
    EXPECT_FALSE(skip->enabled());
    // The index changes only once the video has been watched, so this wait covers the video as
    // well.
    ASSERT_TRUE(game->RunUntil([&] { return GameBehaviour::stageIndex != index; }, 240));
    EXPECT_EQ(GameBehaviour::stageIndex, index + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("StageIndex", -1), index + 1);
    ASSERT_TRUE(RunUntilInLevel(*game));
    // The index alone could move without a new scene, so the stage's name is compared too.
    EXPECT_NE(GameBehaviour::currentStage.name(), lost);
    EXPECT_FALSE(CGame::IsCamp());
    EXPECT_FALSE(ViewFailed::Is()) << "the next stage's start closes the view";
}

TEST_F(ViewFailedTest, TheLevelAfterATappedSkipTakesTouches) {
    const int index = GameBehaviour::stageIndex;
    ViewFailed* view = Open();
    ASSERT_NE(view, nullptr);
    game->RunSeconds(1.0f);
    GameObject& skip = ButtonOf<ButtonLevelSkip>(*view)->gameObject();
    const std::optional<Vector2> point = ScriptedPlayer::ScreenPointOf(skip);
    // The tap goes to whatever is in front at that point, so the button must have a point on
    // screen and be the front element there. The point is tested first because it may be empty.
    ASSERT_TRUE(point && ScriptedPlayer::InFront(skip, *point));
    game->input.Tap(*point);
    ASSERT_TRUE(game->RunUntil([&] { return GameBehaviour::stageIndex == index + 1; }, 600));
    ASSERT_TRUE(RunUntilInLevel(*game));
    game->RunSeconds(1.2f);
    // The finger goes down in the middle of the screen and is not lifted, so the scope has to open
    // within 10 frames of a held touch. Anything left over from the skip that still took the input
    // would fail this.
    game->input.TouchDown(0, Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    EXPECT_TRUE(game->RunUntil([] { return InterfaceEventListener::IsScope(); }, 10)) << "the next level took no touch";
}

TEST_F(ViewFailedTest, InAChallengeOnlyTheReviveIsOffered) {
    Game().ChallengeLoad(0);
    // Loading takes many frames. The view may open only when the scene change is over, the
    // challenge is running and the interface is up.
    ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && CGame::IsChellange() && UserInterface::Is(); }, 600));
    ViewFailed* view = Open();
    ASSERT_NE(view, nullptr);
    // The skip object still exists in a challenge and is merely switched off, so its presence is
    // required before its inactive state is checked.
    ASSERT_TRUE(view->m_skip);
    EXPECT_FALSE(view->m_skip->activeSelf());
    EXPECT_TRUE(ButtonOf<ButtonRevive>(*view)->gameObject().activeInHierarchy());
}

TEST_F(ViewFailedTest, AVideoNotWatchedLeavesItsButtonOffAndTheViewOpen) {
    struct Row {
        const char* name;
        VideoOutcome outcome;
        bool unlisted;   // the placement itself is unavailable
    };
    const Row rows[] = {
        {"declined", VideoOutcome::Skip, false},
        {"no fill", VideoOutcome::NoFill, false},
        {"placement unavailable", VideoOutcome::Watch, true},
    };
    // In this variant a watched revive gives 5 bullets, so a count that stays at 0 shows that
    // nothing was granted.
    ABTest::Bullets = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PublisherSdk::Settings().videoOutcome = row.outcome;
        // The settings outlast a row, so the list is emptied each time before the last row fills
        // it. That row keeps the outcome at Watch, leaving the missing placements as the one
        // reason for getting no video.
        PublisherSdk::Settings().unavailablePlacements.clear();
        if (row.unlisted) PublisherSdk::Settings().unavailablePlacements = {"Revive_RV", "Skip_Level"};
        PlayerBehaviour::Get()->SetBullets(0);
        ViewFailed* view = Open();
        ASSERT_NE(view, nullptr);
        const int index = GameBehaviour::stageIndex;

        Click<ButtonRevive>(*view);
        RunUntilVideoClosed();
        EXPECT_TRUE(ViewFailed::Is());
        EXPECT_EQ(PlayerBehaviour::Lifes(), 0);
        EXPECT_FALSE(ButtonOf<ButtonRevive>(*view)->enabled());
        ButtonLevelSkip* skip = ButtonOf<ButtonLevelSkip>(*view);
        EXPECT_TRUE(skip->enabled() && skip->gameObject().activeInHierarchy()) << "the other button remains";

        // The switched-off revive asks for nothing more.
        const int requests = VideoRequests("Revive_RV");
        // Press() is called although the button is off, so the unchanged request count shows that
        // the switched-off state itself blocks a second video.
        Click<ButtonRevive>(*view);
        EXPECT_EQ(VideoRequests("Revive_RV"), requests);

        Click<ButtonLevelSkip>(*view);
        RunUntilVideoClosed();
        EXPECT_TRUE(ViewFailed::Is());
        EXPECT_FALSE(skip->enabled());
        EXPECT_EQ(GameBehaviour::stageIndex, index) << "no skip without the video";

        // The view has stayed open through both refusals, so it is closed here to give the next
        // row a new one with both buttons on again.
        ViewFailed::OFF();
        game->RunFrames(1);
    }
}

}  // namespace
