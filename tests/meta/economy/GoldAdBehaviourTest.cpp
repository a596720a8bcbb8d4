// The gold-for-video button of the shipped items bar: the first 30 s wait, the paid
// video and the 180 s cool-down, counted in game time and shown as mm:ss.

#include "meta/economy/GoldAdBehaviour.h"

#include "framework/components/UserInterface.h"
#include "framework/services/ABTest.h"
#include "meta/economy/Gold.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

class GoldAdBehaviourTest : public InLevelTest {
protected:
    // Turns the items bar on, shows it and picks the video button out of the shared item list by
    // its type; null when the bar holds none. The flag is set before the bar is asked for.
    GoldAdBehaviour* Show() {
        ABTest::Items = true;
        InterfaceEventListener::Items(true, true);
        game->RunFrames(2);
        for (const Ref<ItemBehaviour>& each : ItemBehaviour::Items)
            if (auto* button = dynamic_cast<GoldAdBehaviour*>(each.Get())) return button;
        return nullptr;
    }
    // The flag is static and would outlive this test, so it is put back before the level is torn
    // down.
    void TearDown() override {
        ABTest::Items = false;
        InLevelTest::TearDown();
    }
    static bool Ready(const GoldAdBehaviour& button) { return button.m_ad->activeSelf(); }
};

TEST_F(GoldAdBehaviourTest, ANewButtonWaitsThirtySecondsThenAVideoPaysAThousandAndTheWaitIsThreeMinutes) {
    GoldAdBehaviour* button = Show();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_value->text, "1000");
    // Two frames leave about 29.97 s, and the display drops the fraction.
    EXPECT_EQ(button->m_rating_time->text, "00:29") << "the first frames of the 30 s are gone";
    EXPECT_GT(button->fRatingTime, 29.9f);
    EXPECT_TRUE(button->m_rating->activeSelf());
    EXPECT_FALSE(Ready(*button));
    const int gold = Gold::Get();
    UserInterface::active = true;
    button->OnClick();
    game->RunSeconds(1.0f);
    EXPECT_EQ(Gold::Get(), gold) << "no video while it waits";

    // With the second already run this makes 29 s. Just under one second remains, so the text
    // reads 00:00 although the button isn't ready yet.
    game->RunSeconds(28.0f);
    EXPECT_FALSE(Ready(*button)) << "at 29 s";
    EXPECT_EQ(button->m_rating_time->text, "00:00");
    game->RunSeconds(1.2f);
    ASSERT_TRUE(Ready(*button)) << "after 30 s";
    EXPECT_TRUE(button->m_hightlight->activeSelf());
    EXPECT_FALSE(button->m_rating->activeSelf());

    UserInterface::active = true;
    button->OnClick();
    // The video takes a while to pay, so the balance is polled instead of read straight after the
    // click.
    ASSERT_TRUE(game->RunUntil([&] { return Gold::Get() == gold + 1000; }, 60 * 10));
    EXPECT_FALSE(Ready(*button));
    EXPECT_TRUE(button->m_rating->activeSelf());
    // A range, since some of the 180 s may have passed by the time the payment is noticed.
    EXPECT_GT(button->fRatingTime, 170.0f);
    EXPECT_LE(button->fRatingTime, 180.0f);
    // Restarting the wait by hand gives the following steps an exact start: 180 - 61 leaves 119 s,
    // or 01:59, and another 118.5 s leaves half a second.
    button->Rating(180.0f);
    EXPECT_EQ(button->m_rating_time->text, "03:00");
    game->RunSeconds(61.0f);
    EXPECT_EQ(button->m_rating_time->text, "01:59");
    game->RunSeconds(118.5f);
    EXPECT_FALSE(Ready(*button)) << "at 179.5 s";
    game->RunSeconds(1.0f);
    EXPECT_TRUE(Ready(*button));
}

}  // namespace
