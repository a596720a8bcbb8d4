// The HUD camp-coin counter of the shipped main UI.

#include "meta/economy/MetaCoinBehaviour.h"

#include "meta/economy/MetaCoin.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

// Boots the shipped content only as far as the main UI, which already holds the counter; no level
// is entered.
class MetaCoinBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

TEST_F(MetaCoinBehaviourTest, TheShownCounterFollowsEveryCampCoinChange) {
    ASSERT_TRUE(BootUntilMainUI(*game));
    game->RunFrames(2);
    MetaCoin::In(5);   // the counter is hidden and not yet made: only stored
    // Showing the counter creates it and hands it the stored balance, so the earlier payment isn't
    // lost.
    InterfaceEventListener::MetaCoin(MetaCoin::Get());
    MetaCoinBehaviour* counter = MetaCoinBehaviour::This.Get();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->m_text, nullptr);
    EXPECT_EQ(counter->m_text->text, "5");

    // 5 + 1229 gives 1234, shown with a thousands separator. No frame runs between a change and
    // its check, so the text must be updated within the call itself.
    MetaCoin::In(1229);
    EXPECT_EQ(counter->m_text->text, "1,234");
    // A negative amount is ignored; subtracting it would have added 3.
    MetaCoin::Out(-3);
    EXPECT_EQ(counter->m_text->text, "1,234");
    MetaCoin::Out(1000);
    EXPECT_EQ(counter->m_text->text, "234");
    EXPECT_TRUE(counter->ONCLICK()) << "a click is taken and does nothing";
    EXPECT_EQ(MetaCoin::Get(), 234);
}

}  // namespace
