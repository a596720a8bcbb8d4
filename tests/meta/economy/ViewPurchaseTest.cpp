// The item purchase dialog of the shipped main UI in a level with the publisher SDK
// ready: the offers, buying for gold on both sides of the price, and the video.

#include "meta/economy/ViewPurchase.h"

#include "framework/components/UserInterface.h"
#include "meta/economy/Gold.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

class ViewPurchaseTest : public InLevelTest {
protected:
    // Answers null if the dialog has no video button or the button lacks its component, so a test
    // has to check the result before tapping.
    static ButtonItemAd* AdButton(ViewPurchase& view) {
        return view.m_ad_button ? view.m_ad_button->GetComponent<ButtonItemAd>() : nullptr;
    }
    // Reads the object's own active flag, so it tells which button the dialog has chosen, not
    // whether a parent hides it.
    static bool BuyShown(ViewPurchase& view) { return view.m_purchase_button->gameObject().activeSelf(); }
    static bool VideoShown(ViewPurchase& view) { return view.m_ad_button->activeSelf(); }
};

TEST_F(ViewPurchaseTest, EachItemHasItsOfferAndAnyOtherOffersNothing) {
    struct Row {
        ITEM item;
        const char* subject;
        const char* description;
        int price;
        const char* placement;
        bool icon;
    };
    // NOTHING and END are not for sale. They answer the placeholder text, a price of 0, an empty
    // placement and no icon, so asking for their offer is not an error.
    const Row rows[] = {
        {ITEM::GOLD, "Gold up", "The amount of gold obtained increases when you clear the game.", 1000, "More_Coins",
         true},
        {ITEM::RADAR, "Radar", "Scan nearby enemies", 800, "Find_Enemies_Hint", true},
        {ITEM::MINIGUN, "Machine Gun", "Use a Machine Gun for 5 seconds", 900, "Machine_Gun", true},
        {ITEM::BOMBARD, "Bomber", "Call in the air force to strike the area", 1000, "Air_Strike", true},
        {ITEM::NOTHING, "(NOTHING)", "(NOTHING)", 0, "", false},
        {ITEM::END, "(NOTHING)", "(NOTHING)", 0, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subject);
        EXPECT_EQ(ViewPurchase::GetSubject(row.item), row.subject);
        EXPECT_EQ(ViewPurchase::GetDescription(row.item), row.description);
        EXPECT_EQ(ViewPurchase::GetPrice(row.item), row.price);
        EXPECT_EQ(ViewPurchase::GetRVName(row.item), row.placement);
        EXPECT_EQ(ViewPurchase::GetSprite(row.item) != nullptr, row.icon);
    }
    // The rows above test the static look-ups; opening one dialog shows that the texts reach the
    // screen, with the price grouped in thousands.
    ViewPurchase* view = ViewPurchase::ON(ITEM::BOMBARD);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_subject->text, "Bomber");
    EXPECT_EQ(view->m_price->text, "1,000");
    EXPECT_NE(view->m_icon->sprite.Get(), nullptr);
}

TEST_F(ViewPurchaseTest, GoldThatPaysThePriceBuysOneAndTheVideoTakesOverWhenItRunsShort) {
    struct Row {
        int gold;
        bool buys;
    };
    // The price is 900, so 900 pays exactly, 899 is one short, and 1800 buys one and still leaves
    // enough for a second.
    const Row rows[] = {{900, true}, {899, false}, {1800, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gold);
        // Gold and stock are written before the dialog opens, so it picks its button from this
        // row's balance and not from what the last row left.
        PlayerPrefs::SetInt("Gold", row.gold);
        PlayerPrefs::SetInt(Item::GetAlias(ITEM::MINIGUN), 0);
        ViewPurchase* view = ViewPurchase::ON(ITEM::MINIGUN);
        ASSERT_NE(view, nullptr);
        game->RunFrames(1);
        EXPECT_EQ(BuyShown(*view), row.buys);
        EXPECT_EQ(VideoShown(*view), !row.buys);
        ButtonItemPurchase* buy = view->m_purchase_button->GetComponent<ButtonItemPurchase>();
        ASSERT_NE(buy, nullptr);
        // The click goes straight to the component even when the button is hidden. The row with
        // 899 thus shows that the purchase itself checks the price.
        buy->ONCLICK();
        EXPECT_EQ(Item::Get(ITEM::MINIGUN), row.buys ? 1 : 0);
        EXPECT_EQ(Gold::Get(), row.buys ? row.gold - 900 : row.gold);
        // No frame runs after the click, so the purchase itself has to refresh the buttons: 1800 -
        // 900 = 900 keeps the buy button, while 900 - 900 = 0 brings up the video.
        EXPECT_EQ(BuyShown(*view), Gold::Get() >= 900) << "buying again while the gold lasts";
        EXPECT_EQ(VideoShown(*view), Gold::Get() < 900);
        // The dialog is closed and given a frame to go away before the next row opens its own.
        view->Release();
        game->RunFrames(1);
    }
}

TEST_F(ViewPurchaseTest, AWatchedVideoGivesOnePieceAndClosesTheDialog) {
    // One gold short of the radar's 800, so only the video is offered.
    PlayerPrefs::SetInt("Gold", 799);
    PlayerPrefs::SetInt(Item::GetAlias(ITEM::RADAR), 0);
    ViewPurchase* view = ViewPurchase::ON(ITEM::RADAR);
    ASSERT_NE(view, nullptr);
    game->RunFrames(1);
    EXPECT_FALSE(BuyShown(*view));
    ASSERT_TRUE(VideoShown(*view));
    ButtonItemAd* ad = AdButton(*view);
    ASSERT_NE(ad, nullptr);
    UserInterface::active = true;
    ad->OnClick();
    // The item comes some frames after the tap, and the wait ends when no dialog is left, after
    // 600 frames at most. From here on view and ad point to destroyed objects, so only stored
    // values are read.
    ASSERT_TRUE(game->RunUntil([] { return GameObject::FindObjectsOfType<ViewPurchase>().empty(); }, 600));
    EXPECT_EQ(Item::Get(ITEM::RADAR), 1);
    EXPECT_EQ(Gold::Get(), 799) << "the video costs no gold";
}

}  // namespace
