// The hard level as the game plays it: its intro, its starts with and without a
// video, its skip and its clear, and the three keys that carry it across runs.

#include "modes/challenge/HardLevelBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/services/ABTest.h"
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

// Each test boots the game anew with the hard level's keys already stored, so the level comes up
// the way a returning player meets it. The helpers read widgets from the live HUD at the moment of
// the call and keep no pointer of their own.
class HardLevelBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    // Boots into the pending hard level of index `index`, after stage 15.
    void BootIntoHardLevel(bool started = false, int index = 0) {
        // The keys go in before BootGame because the boot decides from them which level to load.
        // `HardLevel.Save` holds the pending level, -1 when none is pending, and `HardLevel.Index`
        // holds the hard level to come next.
        PlayerPrefs::SetInt("StageIndex", 15);
        PlayerPrefs::SetInt("HardLevel.Save", index);
        PlayerPrefs::SetInt("HardLevel.Index", index);
        // Left unset, the level counts as not yet started and its intro shows.
        if (started) PlayerPrefs::SetInt("HardLevel", 1);
        BootGame(*game);
        ASSERT_TRUE(RunUntilInLevel(*game));
        // Cuts the rewarded video to a tenth of a second, so the video test gets its reward well
        // inside its five-second wait.
        PublisherSdk::Settings().rewardedSeconds = 0.1f;
        ASSERT_NE(dynamic_cast<HardLevelBehaviour*>(StageBehaviour::This.Get()), nullptr);
        game->RunSeconds(1.2f);   // touches wait for the stage's first second
    }
    void Tap(GameObject* element) { TapWhereShown(*game, element); }
    static GameObject* Widget(Ref<GameObject> HUD::*widget) { return (HUD::This.Get()->*widget).Get(); }
    // Looks at the whole parent chain, so a widget under a hidden parent counts as hidden, and so
    // does a missing one.
    static bool Shown(Ref<GameObject> HUD::*widget) {
        GameObject* object = Widget(widget);
        return object && object->activeInHierarchy();
    }
};

TEST_F(HardLevelBehaviourTest, TheIntroHoldsTheAimAndItsStartButtonBeginsPlayWithoutAVideo) {
    BootIntoHardLevel();
    ASSERT_TRUE(ABTest::NoAdHardLevel) << "a fresh game's variant starts hard levels without a video";
    EXPECT_TRUE(Shown(&HUD::m_hard_level));
    EXPECT_FALSE(Shown(&HUD::m_hardlevel_adstart));
    EXPECT_TRUE(Shown(&HUD::m_hardlevel_noadstart));
    EXPECT_FALSE(Shown(&HUD::m_status)) << "the menu of a normal level is hidden";
    EXPECT_FALSE(HUD::GetSnipeScope() && HUD::GetSnipeScope()->activeInHierarchy()) << "no crosshair under the intro";
    EXPECT_FALSE(StageBehaviour::This->AllowAim());

    // A press on the field does not raise the scope while the intro is up.
    game->input.Tap(Vector2(Screen::width * 0.5f, Screen::height * 0.75f));
    game->RunFrames(10);
    EXPECT_FALSE(HUD::IsScope());

    // Counted just before the tap, so the loop below searches only the calls the start itself
    // makes and skips those of the boot.
    const size_t callsBefore = PublisherSdk::Calls().size();
    Tap(Widget(&HUD::m_hardlevel_noadstart));
    EXPECT_FALSE(Shown(&HUD::m_hard_level));
    EXPECT_EQ(PlayerPrefs::GetInt("HardLevel", 0), 1);
    EXPECT_TRUE(StageBehaviour::This->AllowAim());
    for (size_t i = callsBefore; i < PublisherSdk::Calls().size(); ++i)
        EXPECT_EQ(PublisherSdk::Calls()[i].find("Challenge_Level"), std::string::npos) << "no video was asked for";
}

TEST_F(HardLevelBehaviourTest, TheVideoStartWaitsForItsRewardAndTakesNoSecondPress) {
    BootIntoHardLevel();
    // A fresh game offers the start without a video, so the video button has to be switched on
    // before it can be tapped.
    HUD::HardLevelAdStart(true);
    Tap(Widget(&HUD::m_hardlevel_adstart));
    auto* start = Widget(&HUD::m_hardlevel_adstart)->GetComponent<HardLevelStart>();
    EXPECT_FALSE(start->enabled()) << "the button waits for its video";
    EXPECT_TRUE(Shown(&HUD::m_hard_level));
    EXPECT_NE(PlayerPrefs::GetInt("HardLevel", 0), 1);
    const size_t callsBefore = PublisherSdk::Calls().size();
    // Calls the component directly, since it is disabled by now. The press still returns true, so
    // the call count is what shows that it did nothing.
    EXPECT_TRUE(start->ONCLICK());
    EXPECT_EQ(PublisherSdk::Calls().size(), callsBefore) << "a second press while the video runs asks nothing";
    // The intro goes only when the reward arrives, and that wait runs on real time, not on game
    // frames.
    ASSERT_TRUE(game->RunUntilRealTime([] { return !Shown(&HUD::m_hard_level); }, 5.0));
    EXPECT_EQ(PlayerPrefs::GetInt("HardLevel", 0), 1);
}

TEST_F(HardLevelBehaviourTest, AStartedHardLevelSkipsItsIntro) {
    BootIntoHardLevel(true);
    EXPECT_FALSE(Shown(&HUD::m_hard_level));
    EXPECT_TRUE(StageBehaviour::This->AllowAim());
}

TEST_F(HardLevelBehaviourTest, TheSkipEndsThePendingLevelAndLoadsTheCurrentStage) {
    BootIntoHardLevel(false, 3);
    // The skip button is looked up by name under the intro; a null goes to Tap when it has no such
    // child.
    Tap(Widget(&HUD::m_hard_level)->transform().Find("Skip") ? &Widget(&HUD::m_hard_level)->transform().Find("Skip")->gameObject()
                                                              : nullptr);
    // Checked before any further frame runs, so the tap itself must have stored the outcome: for
    // level 3 the started key goes, Save becomes -1 and Index moves on to 4.
    EXPECT_FALSE(PlayerPrefs::HasKey("HardLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("HardLevel.Save", 0), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("HardLevel.Index", 0), 4);
    EXPECT_EQ(GameBehaviour::hardLevelIndex, -1);
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_EQ(dynamic_cast<HardLevelBehaviour*>(StageBehaviour::This.Get()), nullptr) << "a normal stage plays";
}

TEST_F(HardLevelBehaviourTest, AClearEndsOnlyAPendingHardLevel) {
    BootIntoHardLevel(true, 2);
    struct Row {
        int pending;
        int indexAfter, saveAfter;
    };
    // The first clear ends pending level 2, so the index goes from 2 to 3. The second finds
    // nothing pending and must leave it at 3; counting every clear would give 4.
    const Row rows[] = {{2, 3, -1}, {-1, 3, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pending);
        GameBehaviour::hardLevelIndex = row.pending;
        EXPECT_TRUE(StageBehaviour::This->OnClear());
        EXPECT_EQ(PlayerPrefs::GetInt("HardLevel.Index", 0), row.indexAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("HardLevel.Save", 0), row.saveAfter);
        EXPECT_EQ(GameBehaviour::hardLevelIndex, -1);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("HardLevel"));
}

}  // namespace
