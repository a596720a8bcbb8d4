// The boss level's poster on the game's HUD: hidden at creation; shown, it takes the
// menu buttons and the prompt away; destroyed while shown (the first accepted touch)
// it switches the HUD to play, destroyed unseen it changes nothing.

#include "framework/data/LibraryBase.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/WantedBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

class WantedBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(LoadStageWithTargets(*game, 1));
        HUD::Main(true);
        HUD::Shop(true);
        HUD::TapToPlay(true);
        HUD::ShootCancel(false);
        poster = &GameObject::Create("Poster").AddComponent<WantedBehaviour>();
    }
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

    LibraryBase::Destroy(&poster->gameObject());
    game->RunFrames(1);
    EXPECT_FALSE(WantedBehaviour::Is());
    EXPECT_FALSE(HUD::IsMain());
    EXPECT_TRUE(HUD::IsCancel());
}

TEST_F(WantedBehaviourTest, APosterNeverShownLeavesTheHudAsItWas) {
    LibraryBase::Destroy(&poster->gameObject());
    game->RunFrames(1);
    EXPECT_FALSE(WantedBehaviour::Is());
    EXPECT_TRUE(HUD::IsMain());
    EXPECT_TRUE(Shop());
    EXPECT_FALSE(HUD::IsCancel());
}

}  // namespace
