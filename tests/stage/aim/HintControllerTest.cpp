// The idle hint on the game's HUD: offered on the first frame after fifteen idle
// seconds, not before; the time stands still while anything else holds the player.

#include "framework/components/UserInterface.h"
#include "platform/testing/TestEngine.h"
#include "stage/aim/HintController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

class HintControllerTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(LoadStageWithTargets(*game, 1));
        ASSERT_NE(HintController::Get(), nullptr);
        // The menu, the hint and the scope each hold the idle time, so they are put away before
        // the reset; the count then starts from zero with nothing holding it.
        HUD::Main(false);
        HUD::Hint(false);
        HUD::Scope(false);
        HintController::Reset();
    }
};

TEST_F(HintControllerTest, TheHintComesOnTheFirstFrameAfterFifteenIdleSeconds) {
    // With nobody alive the time would stand still and the hint would never come.
    ASSERT_TRUE(HumanBehaviour::IsLifes());
    game->RunSeconds(14.8f);
    EXPECT_FALSE(HUD::IsHint()) << "before fifteen seconds";
    // 14.8 + 0.3 = 15.1 s, so the two checks stand on either side of the fifteen second mark.
    game->RunSeconds(0.3f);
    EXPECT_TRUE(HUD::IsHint());
    // Dismissed, it comes back on the next idle frame until a hit starts the count again.
    HUD::Hint(false);
    // Hiding the hint does not clear the time, which is still past fifteen seconds, so one frame
    // is enough.
    game->RunFrames(1);
    EXPECT_TRUE(HUD::IsHint());
    HUD::Hint(false);
    HintController::Reset();
    // After the reset the count is only at one second, far from the next offer.
    game->RunSeconds(1.0f);
    EXPECT_FALSE(HUD::IsHint());
}

struct HoldRow {
    const char* name;
    // Puts the running game into the state that should stop the clock; it is called inside the
    // test, after the fixture has set up the HUD.
    std::function<void()> hold;
};

class HintHoldTest : public HintControllerTest, public testing::WithParamInterface<HoldRow> {};

TEST_P(HintHoldTest, TheIdleTimeStandsStill) {
    // The hold is applied before any frame runs after the fixture's reset, so the time must still
    // be exactly zero two seconds later.
    GetParam().hold();
    game->RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(HintController::Get()->fTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Holds, HintHoldTest,
                         testing::Values(HoldRow{"scope", [] { HUD::Scope(true); }},
                                         HoldRow{"menu", [] { HUD::Main(true); }},
                                         HoldRow{"hint button up", [] { HUD::Hint(true); }},
                                         HoldRow{"shoot cancel button up", [] { HUD::PlayView(true); HUD::ShootCancel(true); }},
                                         HoldRow{"nobody alive",
                                                 [] {
                                                     // The flag is cleared directly, without playing out
                                                     // a death, so nothing but the lack of living humans
                                                     // changes.
                                                     for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
                                                         human->isLife = false;
                                                     // The current human is dropped as well, so that no
                                                     // reference to one is left beside the list.
                                                     HumanBehaviour::current.Reset();
                                                 }}),
                         [](const testing::TestParamInfo<HoldRow>& info) {
                             // Test names may hold only letters, digits and underscores, so "hint
                             // button up" becomes "hint_button_up".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
