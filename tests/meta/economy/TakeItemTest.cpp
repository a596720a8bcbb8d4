// Flying coins and the bursts that pay rewards with them, on the shipped main UI with
// its HUD gold counter as the target.

#include "meta/economy/TakeItem.h"

#include "framework/data/LibraryBase.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Finance.h"
#include "meta/economy/Gold.h"
#include "meta/economy/MetaCoin.h"
#include "meta/economy/uiGold.h"
#include "platform/audio/AudioLog.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/GameBoot.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Given to a coin as its target, the zero vector means there is nowhere to fly.
constexpr Vector3 origin{0.0f};

class TakeItemTest : public MainUITest {
protected:
    void SetUp() override {
        // The base set-up has to come first: the counter and the canvas read below belong to the
        // main UI it brings up.
        MainUITest::SetUp();
        ASSERT_TRUE(uiGold::This);
        ASSERT_NE(uiGold::This->GetTextTransform(), nullptr);
        // A paying button somewhere on the canvas.
        from = MainUI::Canvas()->Transform()->position() + Vector3(-100.0f, -200.0f, 0.0f);
    }

    // The items on the main UI canvas, in the order they were made (between frames,
    // so none is waiting for its destruction).
    static std::vector<TakeItem*> Items() {
        return MainUI::Canvas()->gameObject().GetComponentsInChildren<TakeItem>(true);
    }
    // Removes the coins before they arrive, so their gold is never paid. A frame has to run
    // afterwards before Items() is read again, since destroyed coins may still be listed until
    // then.
    static void ClearItems() {
        for (TakeItem* item : Items()) LibraryBase::Destroy(&item->gameObject());
    }
    // Counts all matching clips logged so far, so a test compares with a count it took beforehand.
    static int CoinSounds() {
        return static_cast<int>(std::count_if(AudioLog::Entries().begin(), AudioLog::Entries().end(),
                                              [](const AudioPlayed& e) { return e.clip.find("progress_sample") != std::string::npos; }));
    }

    // World position the bursts start from, set anew for each test in SetUp.
    Vector3 from{0.0f};
};

TEST_F(TakeItemTest, AGoldBurstHasCoinsOfTenAtLeastTwentyCoinsAndStartsWithin035Seconds) {
    struct Row {
        int value;
        std::vector<int> paid;   // values of the coins that carry gold
        int coins;               // all coins, empty ones included
        float spacing;
    };
    // Coins carry 10 gold each and the last paying one takes the remainder: 35 gives 10, 10, 10
    // and 5. Coins of value 0 then fill the burst up to 20. The spacing is 0.35 s divided by value
    // / 10 + 1, but by no less than 20: 35 gives 4, so 20 is used, while 200 and 205 both give 21
    // and 500 gives 51. The last coin of 500 thus starts at 49 * 0.35 / 51 = 0.336 s.
    const Row rows[] = {
        {0, {}, 0, 0.0f},
        {-5, {}, 0, 0.0f},
        {1, {1}, 20, 0.35f / 20.0f},
        {35, {10, 10, 10, 5}, 20, 0.35f / 20.0f},
        {200, std::vector<int>(20, 10), 20, 0.35f / 21.0f},
        {205, [] { std::vector<int> v(20, 10); v.push_back(5); return v; }(), 21, 0.35f / 21.0f},
        {500, std::vector<int>(50, 10), 50, 0.35f / 51.0f},
    };
    const Vector3 target = uiGold::This->GetTextTransform()->position();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " gold");
        Gold::Take(from, row.value);
        const std::vector<TakeItem*> items = Items();
        ASSERT_EQ(static_cast<int>(items.size()), row.coins);
        for (int k = 0; k < row.coins; ++k) {
            SCOPED_TRACE(testing::Message() << "coin " << k);
            TakeItem& item = *items[k];
            // The paying coins come first. Those past the end of the list are the filling and must
            // carry 0, or the burst would pay more than its amount.
            const int want = k < static_cast<int>(row.paid.size()) ? row.paid[k] : 0;
            EXPECT_FLOAT_EQ(item.value, static_cast<float>(want));
            EXPECT_NEAR(item.delay, static_cast<float>(k) * row.spacing, 1e-5f);
            EXPECT_EQ(item.nProperty, PROPERTY::NOTHING);
            EXPECT_EQ(item.vTargetPosition, target);
            EXPECT_NEAR(item.Transform()->position().x, from.x, 1e-3f);
            EXPECT_NEAR(item.Transform()->position().y, from.y, 1e-3f);
        }
        EXPECT_EQ(Finance::Get(), 0) << "nothing is paid before a coin arrives";
        // Without this and the frame after it, the next row would count these coins as its own,
        // and their arrival would break its zero balance.
        ClearItems();
        game->RunFrames(1);
    }
}

TEST_F(TakeItemTest, TheWalletGrowsCoinByCoinAsTheyArrive) {
    for (const int amount : {35, 500}) {
        SCOPED_TRACE(testing::Message() << amount << " gold");
        // The second pass starts with the 35 gold of the first, so the checks below work with
        // differences.
        const int before = Finance::Get();
        const int soundsBefore = CoinSounds();
        Gold::Take(from, amount);
        // Start delay, 1/3 s of scatter, 0.25 s of pause and 1/3 s of flight.
        game->RunSeconds(0.85f);
        EXPECT_EQ(Finance::Get(), before) << "no coin arrives before its flight ends";
        std::vector<int> seen;
        // The frame limit ends the loop even if a coin never arrives; the check after it then
        // reports the coins left over.
        for (int frame = 0; frame < 120 && !Items().empty(); ++frame) {
            float flying = 0.0f;
            for (const TakeItem* item : Items()) flying += item->value;
            // What is paid plus what is still in the air is the whole amount, every frame.
            EXPECT_EQ(Finance::Get() - before + static_cast<int>(flying), amount);
            // When only empty coins are left in the air the whole amount is already paid, so the
            // strict comparison holds only while some value is still flying.
            if (flying > 0.0f) {
                EXPECT_LT(Finance::Get() - before, amount);
            }
            // Notes a balance only when it differs from the last one. The starting balance is the
            // first entry, so three entries mean at least two separate payments.
            if (seen.empty() || seen.back() != Finance::Get()) seen.push_back(Finance::Get());
            game->RunFrames(1);
        }
        EXPECT_TRUE(Items().empty()) << "every coin arrives within 1.3 s";
        EXPECT_EQ(Finance::Get(), before + amount);
        EXPECT_GE(seen.size(), 3u) << "paid in several steps, not at once";
        EXPECT_GE(CoinSounds(), soundsBefore + 1) << "arrivals chime";
    }
}

TEST_F(TakeItemTest, ACampCoinBurstFliesOneCoinPerCampCoinAndCreditsCampCoins) {
    // Three camp coins fly as exactly three items, without the filling that brings even 1 gold up
    // to 20 coins.
    MetaCoin::Take(from, 3, PROPERTY::META);
    const std::vector<TakeItem*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "coin " << i);
        EXPECT_FLOAT_EQ(items[i]->value, 1.0f);
        // The coins start at 0, 0.035 and 0.07 s.
        EXPECT_NEAR(items[i]->delay, 0.035f * static_cast<float>(i), 1e-6f);
        EXPECT_EQ(items[i]->nProperty, PROPERTY::META);
        EXPECT_EQ(items[i]->transform().localScale.get(), Vector3(0.5f, 0.5f, 1.0f));
        // The coins fly to the gold counter even though they credit camp coins, so the target does
        // not tell which wallet is paid; the item carries PROPERTY::META for that.
        EXPECT_EQ(items[i]->vTargetPosition, uiGold::This->GetTextTransform()->position());
    }
    EXPECT_TRUE(game->RunUntil([] { return Items().empty(); }, 120));
    EXPECT_EQ(MetaCoin::Get(), 3);
    EXPECT_EQ(Finance::Get(), 0);

    MetaCoin::Take(from, 0, PROPERTY::META);
    EXPECT_TRUE(Items().empty());
}

TEST_F(TakeItemTest, AWaitingCoinIsHiddenAndStillThenShowsAndMoves) {
    TakeItem* item = MainUI::Create(from, "Coin")->gameObject().GetComponent<TakeItem>();
    ASSERT_NE(item, nullptr);
    // The last argument is the start delay. One frame and 0.15 s later the 0.2 s are not yet over;
    // the 0.1 s after that take the coin past them.
    item->ON(uiGold::This->GetTextTransform()->position(), 10.0f, 0.2f);
    const Vector2 start = item->Transform()->anchoredPosition();
    game->RunFrames(1);
    ASSERT_NE(item->Graphic(), nullptr);
    EXPECT_FALSE(item->Graphic()->enabled());
    game->RunSeconds(0.15f);
    EXPECT_FALSE(item->Graphic()->enabled());
    EXPECT_EQ(item->Transform()->anchoredPosition(), start);
    game->RunSeconds(0.1f);
    EXPECT_TRUE(item->Graphic()->enabled());
    // A coin that has just been shown may not have left its start yet, so the scatter gets two
    // more frames before the position is compared.
    game->RunFrames(2);
    EXPECT_NE(item->Transform()->anchoredPosition(), start);
}

TEST_F(TakeItemTest, TheScatterMakesThreeHopsOfHalvingHeightAndLandsWhereItAimed) {
    TakeItem* item = MainUI::Create(from, "Coin")->gameObject().GetComponent<TakeItem>();
    ASSERT_NE(item, nullptr);
    item->ON(uiGold::This->GetTextTransform()->position(), 0.0f);
    // Takes the sideways part out of the scatter, so x stays at its start and the hops can be read
    // from y alone.
    item->NotRandBound();
    item->SetSpeed(0.3f);   // slow, to sample the hops finely
    const Vector2 start = item->Transform()->anchoredPosition();
    float highest[3] = {0.0f, 0.0f, 0.0f};
    while (item->fLerp < 1.0f) {
        game->RunFrames(1);
        const float t = item->fLerp;
        // At 1 the coin has landed, and this sample belongs to no hop.
        if (t >= 1.0f) break;
        const Vector2 at = item->Transform()->anchoredPosition();
        EXPECT_NEAR(at.x, start.x, 1e-3f) << "no scatter sideways";
        // The hops meet at 0.5 and 0.85 of the scatter, so they take 50, 35 and 15 percent of its
        // time. A sample at t = 0.6 belongs to the second.
        const int hop = t < 0.5f ? 0 : t < 0.85f ? 1 : 2;
        highest[hop] = std::max(highest[hop], at.y - start.y);
    }
    // Each hop is half as high as the one before. The position is sampled once a frame and can
    // miss the exact peak, hence the tolerance of 1.5.
    EXPECT_NEAR(highest[0], 150.0f, 1.5f);
    EXPECT_NEAR(highest[1], 75.0f, 1.5f);
    EXPECT_NEAR(highest[2], 37.5f, 1.5f);
    // The coin has a target, so after landing it is still alive in its pause and can be read here.
    EXPECT_NEAR(item->Transform()->anchoredPosition().y, start.y, 1e-3f);
    EXPECT_NEAR(item->delay, 0.25f, 1e-6f) << "the pause before the flight";
}

TEST_F(TakeItemTest, ACoinWithoutATargetVanishesAfterItsScatterSilentlyAndUnpaid) {
    const int sounds = CoinSounds();
    // ON is not called, so the coin has neither a target nor a value.
    ASSERT_NE(MainUI::Create(from, "Coin"), nullptr);
    // The scatter lasts 1/3 s: at 0.3 s the coin is still there and at 0.4 s it is gone, with no
    // pause or flight after the landing.
    game->RunSeconds(0.3f);
    EXPECT_EQ(Items().size(), 1u);
    game->RunSeconds(0.1f);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Finance::Get(), 0);
    EXPECT_EQ(CoinSounds(), sounds);
}

TEST_F(TakeItemTest, AValuedCoinWithNowhereToFlyStillPaysAfterItsScatter) {
    TakeItem* item = MainUI::Create(from, "Coin")->gameObject().GetComponent<TakeItem>();
    // With no flight to wait for, the payment falls at the end of the scatter, within the 0.4 s
    // below. The 7.9 is cut to 7, not rounded to 8.
    item->ON(origin, 7.9f);
    game->RunSeconds(0.4f);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Finance::Get(), 7) << "the whole part of its value";
}

TEST_F(TakeItemTest, CoinsOutliveTheViewThatPaid) {
    Transform* view = MainUI::Create("HeadShot");
    ASSERT_NE(view, nullptr);
    // The burst gets only the position of the view. Its coins are not children of the view, so
    // destroying it at once leaves them flying.
    Gold::Take(view->position(), 30);
    LibraryBase::Destroy(&view->gameObject());
    EXPECT_TRUE(game->RunUntil([] { return Items().empty(); }, 120));
    EXPECT_EQ(Finance::Get(), 30);
}

TEST_F(TakeItemTest, WithoutTheMainUiABurstPaysAtOnce) {
    // The main UI canvas gone: no coin can be made, and the reward is not lost.
    LibraryBase::Destroy(&MainUI::Canvas()->gameObject());
    // Lets the destruction take effect before the canvas is asked for again.
    game->RunFrames(1);
    ASSERT_EQ(MainUI::Canvas(), nullptr);
    // No frame runs before the check, so the full 45 must be in the wallet when Take returns.
    Gold::Take(from, 45);
    EXPECT_EQ(Finance::Get(), 45);
    MetaCoin::Take(from, 4, PROPERTY::META);
    EXPECT_EQ(MetaCoin::Get(), 4);
}

}  // namespace
