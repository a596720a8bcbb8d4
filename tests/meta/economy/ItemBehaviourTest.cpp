// The consumable item buttons of the shipped HUD in a level: the free first piece,
// the count and its decoration, and what a click does by count and by live targets.

#include "meta/economy/ItemBehaviour.h"

#include "framework/components/HumanoidNode.h"
#include "framework/components/UserInterface.h"
#include "framework/ui/StickBehaviour.h"
#include "framework/services/ABTest.h"
#include "meta/economy/ViewPurchase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "tests/stage/powerups/ItemsLevel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts purchase dialogs and trace lines, so that a click's outcome can be told as an item used,
// a dialog opened or nothing at all.
class ItemBehaviourTest : public ItemsLevelTest {
protected:
    static int Dialogs() {
        return static_cast<int>(GameObject::FindObjectsOfType<ViewPurchase>().size());
    }
    int Traced(const std::string& line) const {
        // Only lines equal to the whole text count, not lines that merely contain it.
        return static_cast<int>(std::count(game->traces.begin(), game->traces.end(), line));
    }
    static void KillEveryone() {
        // The loop walks a copy of the list, so it stays valid even if a death changes Targets.
        // Targets that aren't human are passed over.
        for (const Ref<TargetBehaviour>& each : std::vector<Ref<TargetBehaviour>>(TargetBehaviour::Targets))
            if (auto* human = dynamic_cast<HumanBehaviour*>(each.Get())) human->funcDead();
    }
};

TEST_F(ItemBehaviourTest, TheFirstShowingGrantsOnePieceOfEachItemAndLaterShowingsNothing) {
    for (ITEM item : {ITEM::RADAR, ITEM::MINIGUN, ITEM::BOMBARD}) EXPECT_FALSE(Item::Has(item));
    // Asking for the radar's button shows the whole bar, which is why all three items hold a piece
    // afterwards.
    ASSERT_NE(Button(ITEM::RADAR), nullptr);
    for (ITEM item : {ITEM::RADAR, ITEM::MINIGUN, ITEM::BOMBARD}) EXPECT_EQ(Item::Get(item), 1);
    // Spending the only piece leaves 0, which must be told apart from an item never granted; the
    // bar is then hidden and shown again to give a second grant its chance.
    Item::Out(ITEM::RADAR, 1);
    InterfaceEventListener::Items(false);
    game->RunFrames(1);
    ASSERT_NE(Button(ITEM::RADAR), nullptr);
    EXPECT_EQ(Item::Get(ITEM::RADAR), 0) << "an emptied stock stays empty";
}

TEST_F(ItemBehaviourTest, TheButtonShowsTheCountWhileHeldAndTheBuySignWhenEmpty) {
    ItemBehaviour* button = Button(ITEM::MINIGUN);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->m_count && button->m_instock && button->m_outstock);
    struct Row {
        int count;
        bool inStock;
        const char* text;
    };
    // The order takes the button from stocked to empty and back, so both decorations are seen
    // switching each way. The empty row has no text to compare, as the count isn't checked then.
    const Row rows[] = {{3, true, "3"}, {1, true, "1"}, {0, false, nullptr}, {12, true, "12"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        PlayerPrefs::SetInt(Item::GetAlias(ITEM::MINIGUN), row.count);
        // The count was written straight into the store, so the button has to be told to read it
        // again.
        Item::Refresh(ITEM::MINIGUN);
        EXPECT_EQ(button->m_instock->activeSelf(), row.inStock);
        EXPECT_EQ(button->m_outstock->activeSelf(), !row.inStock);
        if (row.text) {
            EXPECT_EQ(button->m_count->text, row.text);
        }
    }
}

TEST_F(ItemBehaviourTest, AClickUsesOneHeldItemOrOpensTheDialogAndDoesNothingWithoutLiveTargets) {
    struct Row {
        ITEM item;
        const char* name;
        int held;
        bool targetsAlive;
        int left;
        bool used;
        int dialogs;
    };
    // Live targets are asked about first: with all of them dead a held item isn't spent (2 stays
    // 2), and an empty one opens no dialog. With targets alive, a held item goes down by one and
    // an empty one opens a single dialog.
    const Row rows[] = {
        {ITEM::RADAR, "radar", 2, true, 1, true, 0},     {ITEM::RADAR, "radar", 0, true, 0, false, 1},
        {ITEM::MINIGUN, "minigun", 1, true, 0, true, 0}, {ITEM::MINIGUN, "minigun", 0, true, 0, false, 1},
        {ITEM::BOMBARD, "bombard", 0, true, 0, false, 1}, {ITEM::BOMBARD, "bombard", 2, false, 2, false, 0},
        {ITEM::RADAR, "radar", 0, false, 0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.name << " held " << row.held << (row.targetsAlive ? "" : " all dead"));
        // Each row on a fresh level.
        game->Restart();
        // A fatal assertion inside EnterLevel leaves only that function; the wrapper makes it end
        // this test too.
        ASSERT_NO_FATAL_FAILURE(EnterLevel());
        ItemBehaviour* button = Button(row.item);
        ASSERT_NE(button, nullptr);
        // Set after the button is shown, because a first showing grants a free piece that would
        // upset the row's count.
        PlayerPrefs::SetInt(Item::GetAlias(row.item), row.held);
        if (!row.targetsAlive) KillEveryone();
        UserInterface::active = true;
        // Counting from just before the click keeps uses traced in earlier rows out of the result.
        const int before = Traced(std::string("trace: item ") + row.name + " used");
        button->OnClick();
        game->RunFrames(2);
        EXPECT_EQ(Item::Get(row.item), row.left);
        EXPECT_EQ(Traced(std::string("trace: item ") + row.name + " used") - before, row.used ? 1 : 0);
        EXPECT_EQ(Dialogs(), row.dialogs);
        if (row.dialogs) {
            EXPECT_EQ(GameObject::FindObjectsOfType<ViewPurchase>().front()->nItem, row.item);
        }
    }
}

// Nothing limits this dialog to one at a time: both clicks land before a frame runs, and each
// opens its own.
TEST_F(ItemBehaviourTest, TwoClicksOnAnEmptyItemOpenTwoDialogs) {
    ItemBehaviour* button = Button(ITEM::BOMBARD);
    ASSERT_NE(button, nullptr);
    PlayerPrefs::SetInt(Item::GetAlias(ITEM::BOMBARD), 0);
    UserInterface::active = true;
    button->OnClick();
    button->OnClick();
    game->RunFrames(1);
    EXPECT_EQ(Dialogs(), 2);
}

TEST_F(ItemBehaviourTest, TheRadarMarksTheFirstActiveLiveHumanAndHidesTheBar) {
    ItemBehaviour* button = Button(ITEM::RADAR);
    ASSERT_NE(button, nullptr);
    std::vector<HumanBehaviour*> humans;
    for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans)
        if (each) humans.push_back(each.Get());
    // Three are needed: the first is killed, the second switched off while still alive, and the
    // third is the one the radar should then choose.
    ASSERT_GE(humans.size(), 3u);
    humans[0]->funcDead();
    humans[1]->gameObject().SetActive(false);
    game->RunFrames(1);
    UserInterface::active = true;
    button->OnClick();
    game->RunFrames(1);
    StickBehaviour* circle = InterfaceEventListener::GetHintCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->gameObject().activeSelf());
    ASSERT_NE(humans[2]->Hips(), nullptr);
    // The addresses are compared, so the circle must follow that very human's hips, not merely
    // something at the same place.
    EXPECT_EQ(circle->Target(), &humans[2]->Hips()->transform());
    EXPECT_FALSE(InterfaceEventListener::This->m_items->activeSelf());
    // Either name will do, with or without the suffix given to an instantiated copy.
    EXPECT_TRUE(GameObject::Find("Radar(Clone)") || GameObject::Find("Radar")) << "the sweep plays";
}

}  // namespace
