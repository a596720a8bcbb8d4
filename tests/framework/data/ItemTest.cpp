/*
 * Checks that item counts are kept in the preferences and that a change refreshes the buttons of
 * that item and no others. Buttons are listed in ItemBehaviour::Items; In and Out store the new
 * count and call Refresh on the matching ones, which CountingButton counts.
 */
#include "framework/data/Item.h"

#include "meta/economy/ItemBehaviour.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

class CountingButton : public ItemBehaviour {
public:
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

class ItemTest : public EngineTest {
protected:
    CountingButton& Button(ITEM item) {
        auto& button = GameObject::Create("Button").AddComponent<CountingButton>();
        button.nItem = item;
        button.refreshes = 0;   // its own activation refreshed it; only the item's changes count here
        return button;
    }
};

TEST_F(ItemTest, CountsAreStoredUnderTheItemsKeyAndOnlyPositiveChangesCount) {
    EXPECT_EQ(Item::GetAlias(ITEM::RADAR), "Item.RADAR.Count");
    // A value without a name goes into the key as its number.
    EXPECT_EQ(Item::GetAlias(static_cast<ITEM>(9)), "Item.9.Count");
    CountingButton& radar = Button(ITEM::RADAR);
    CountingButton& minigun = Button(ITEM::MINIGUN);
    EXPECT_FALSE(Item::Has(ITEM::BOMBARD));
    EXPECT_EQ(Item::Get(ITEM::BOMBARD), 0);

    EXPECT_EQ(Item::In(ITEM::RADAR), 1);
    EXPECT_EQ(Item::In(ITEM::RADAR, 2), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Item.RADAR.Count"), 3);
    EXPECT_EQ(radar.refreshes, 2);
    EXPECT_EQ(minigun.refreshes, 0) << "only that item's buttons";
    EXPECT_EQ(Item::In(ITEM::RADAR, 0), 3);
    EXPECT_EQ(Item::In(ITEM::RADAR, -2), 3);
    EXPECT_EQ(radar.refreshes, 2);

    Item::In(ITEM::MINIGUN, 3);
    // Taking 5 from 3 stops at 0. It is still a change, so the button was refreshed once by In and
    // once by Out.
    EXPECT_EQ(Item::Out(ITEM::MINIGUN, 5), 0);
    EXPECT_EQ(Item::Get(ITEM::MINIGUN), 0);
    EXPECT_EQ(minigun.refreshes, 2);

    // Adding 5 would overflow an int, so the sum stops at INT_MAX.
    PlayerPrefs::SetInt("Item.GOLD.Count", INT_MAX - 1);
    EXPECT_EQ(Item::In(ITEM::GOLD, 5), INT_MAX) << "a full stock stays full";
}

TEST_F(ItemTest, DestroyedButtonsAreSkipped) {
    CountingButton& gone = Button(ITEM::RADAR);
    CountingButton& kept = Button(ITEM::RADAR);
    Object::Destroy(&gone.gameObject());
    // Destroy takes effect only when a frame runs.
    game->RunFrames(1);
    Item::In(ITEM::RADAR);
    EXPECT_EQ(kept.refreshes, 1);
    EXPECT_EQ(ItemBehaviour::Items.size(), 1u);
}

}  // namespace
