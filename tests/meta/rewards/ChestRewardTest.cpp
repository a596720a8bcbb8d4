/*
 * Opens a chest of numbered prizes, where a tap on a closed prize spends one key and pays its gold
 * coin by coin until no key is active. A spent key stays in Keys as an inactive one, so the length
 * of the list and the number of active keys have to be checked apart.
 */
#include "meta/rewards/ChestReward.h"

#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ChestRewardTest : public InLevelTest {
protected:
    // The frame runs before the component is handed out, so that the view can set up its keys.
    // Null when the view could not be created.
    ChestReward* Open() {
        ::Transform* root = MainUI::Create("ChestReward");
        game->RunFrames(1);
        return root ? root->GetComponent<ChestReward>() : nullptr;
    }
    static void Tap(ChestReward& chest, int prize) {
        Child(chest.gameObject(), "Prize" + std::to_string(prize))->GetComponent<Button>()->Press();
    }
    static int Active(const ChestReward& chest) {
        int count = 0;
        for (const Ref<ChestRewardKey>& key : chest.Keys) count += key->Is();
        return count;
    }
};

TEST_F(ChestRewardTest, EachKeyOpensOnePrizeOfElevenCoinsAndThenThePrizesStayClosed) {
    ChestReward* chest = Open();
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->Keys.size(), 3u) << "the key template is no key";
    const int start = Gold::Get();
    for (int prize = 1; prize <= 3; ++prize) {
        SCOPED_TRACE(prize);
        Tap(*chest, prize);
        EXPECT_EQ(Active(*chest), 3 - prize);
        // Keys sit at 0 to 2, so prize 1 spends index 2 and prize 3 spends index 0.
        EXPECT_FALSE(chest->Keys[static_cast<size_t>(3 - prize)]->Is()) << "the last active key goes first";
    }
    EXPECT_FALSE(chest->Is());
    ChestRewardItem* fourth = Child(chest->gameObject(), "Prize4")->GetComponent<ChestRewardItem>();
    Tap(*chest, 4);
    EXPECT_EQ(fourth->nValue, 100) << "no key: closed";
    Tap(*chest, 1);   // opened already: nothing
    EXPECT_TRUE(PaidCoinByCoin(*game, start, 330));
    // Leaves time for a late extra payment, such as one from the second tap on prize 1.
    game->RunSeconds(1.0f);
    EXPECT_EQ(Gold::Get(), start + 330) << "three prizes of 11 coins of 10 gold";
    EXPECT_EQ(Child(chest->gameObject(), "Prize1")->GetComponent<::Image>()->color, Color(1, 0, 0, 1));
}

// Starts from two active keys and a used one. Expanding makes four active, and the used one moves
// to index 4.
TEST_F(ChestRewardTest, ExpandingAddsTwoKeysActiveFirstWhileTheRowHoldsFourOrFewer) {
    ChestReward* chest = Open();
    ASSERT_NE(chest, nullptr);
    Tap(*chest, 1);   // one used: 2 active, 1 used
    chest->Expand();
    ASSERT_EQ(chest->Keys.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(chest->Keys[i]->Is(), i < 4) << "active keys first, key " << i;
        // Five keys 150 apart run from -300 to 300, which centres the row.
        EXPECT_FLOAT_EQ(chest->Keys[i]->transform().localPosition->x, -300.0f + 150.0f * static_cast<float>(i));
    }
    chest->Expand();
    EXPECT_EQ(chest->Keys.size(), 5u) << "five keys: no more";
    // A row of four takes two more, the sixth keeps its place.
    chest->Keys.pop_back();
    chest->Expand();
    EXPECT_EQ(chest->Keys.size(), 6u);
    // The key popped above was the used one, so four active keys and two new ones make six.
    EXPECT_EQ(Active(*chest), 6);
}

}  // namespace
