// The boss level's poster on the game's HUD: hidden at creation; shown, it takes the
// menu buttons and the prompt away; destroyed while shown (the first accepted touch)
// it switches the HUD to play, destroyed unseen it changes nothing.

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "platform/loop/Screen.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/PreviewBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/WantedBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

// The fixture boots the real game, because the poster acts on the HUD through its static functions
// and needs one that is built. A test may use the raw poster pointer only until it destroys the
// object; after that it can ask only the static WantedBehaviour::Is().
class WantedBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(LoadStageWithTargets(*game, 1));
        // All four switches are set by hand before the poster exists, so each later expectation
        // sees a change made by the poster and not a state left over from booting.
        HUD::Main(true);
        HUD::Shop(true);
        HUD::TapToPlay(true);
        HUD::ShootCancel(false);
        poster = &GameObject::Create("Poster").AddComponent<WantedBehaviour>();
    }
    // A missing shop object counts as hidden. Only the object's own flag is read, so hiding a
    // parent would not change the answer.
    static bool Shop() { return HUD::This->m_shop && HUD::This->m_shop->activeSelf(); }
    WantedBehaviour* poster = nullptr;
};

TEST_F(WantedBehaviourTest, AShownPosterHidesTheMenuAndItsDestructionSwitchesTheHudToPlay) {
    EXPECT_FALSE(poster->gameObject().activeSelf()) << "hidden at creation";
    EXPECT_TRUE(WantedBehaviour::Is());
    ASSERT_TRUE(Shop());
    poster->gameObject().SetActive(true);
    game->RunFrames(1);
    EXPECT_FALSE(Shop());
    EXPECT_FALSE(HUD::IsTapToPlay());
    EXPECT_TRUE(HUD::IsMain()) << "the menu stays until play starts";

    // The poster was shown above, which is what makes its destruction switch the HUD. The pointer
    // must not be used after this call.
    LibraryBase::Destroy(&poster->gameObject());
    game->RunFrames(1);
    EXPECT_FALSE(WantedBehaviour::Is());
    EXPECT_FALSE(HUD::IsMain());
    EXPECT_TRUE(HUD::IsCancel());
}

TEST_F(WantedBehaviourTest, APosterNeverShownLeavesTheHudAsItWas) {
    // The same destruction as in the test above, but the object was never activated, so the
    // opposite results show that the switch depends on having been shown.
    LibraryBase::Destroy(&poster->gameObject());
    game->RunFrames(1);
    EXPECT_FALSE(WantedBehaviour::Is());
    EXPECT_TRUE(HUD::IsMain());
    EXPECT_TRUE(Shop());
    EXPECT_FALSE(HUD::IsCancel());
}

// A challenge, the boss level of this game: its scene shows the poster, and the first
// accepted touch takes it away and starts play.
class WantedPosterTest : public InLevelTest {};

TEST_F(WantedPosterTest, TheBossLevelsPosterHoldsTheMenuBackUntilTheFirstTouchStartsPlay) {
    ApplicationBehaviourBase::This->Game->ChallengeLoad(0);
    // Both conditions are needed: the mode alone could already be set while the scene change is
    // still running.
    ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && CGame::IsChellange(); }, 600));
    ASSERT_TRUE(RunUntilInLevel(*game));
    game->RunSeconds(1.2f);
    ASSERT_TRUE(WantedBehaviour::Is());
    WantedBehaviour* poster = WantedBehaviour::This.Get();
    // activeInHierarchy also requires every parent to be active, which matters for a poster that
    // the scene itself places.
    ASSERT_TRUE(game->RunUntil([&] { return poster->gameObject().activeInHierarchy(); }, 60)) << "the scene shows it";
    game->RunFrames(2);
    EXPECT_FALSE(HUD::IsTapToPlay());
    EXPECT_FALSE(HUD::This->m_shop->activeSelf());
    EXPECT_FALSE(HUD::IsCancel()) << "the shoot-cancel button waits for the poster";
    // Fetched before the touch, so the check in play is made on this same object.
    PreviewBehaviour* preview = HUD::Preview();
    ASSERT_NE(preview, nullptr);

    // The finger stays down until the end of the test, so the poster has to go on the press itself
    // and not on a completed tap.
    game->input.TouchDown(0, Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    ASSERT_TRUE(game->RunUntil([] { return !WantedBehaviour::Is(); }, 5)) << "the first accepted touch removes it";
    game->RunFrames(1);
    EXPECT_FALSE(HUD::IsMain());
    EXPECT_TRUE(HUD::IsCancel());
    EXPECT_TRUE(HUD::This->m_PlayView->activeSelf());
    EXPECT_TRUE(preview->gameObject().activeInHierarchy()) << "the target preview shows in play";
    game->input.TouchUp(0, Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    game->RunFrames(1);
}

}  // namespace
