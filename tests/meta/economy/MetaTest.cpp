/*
 * Checks that the camp's currency calls read and charge either the gold or the camp-coin wallet,
 * as an A/B switch says, and how both wallets treat negative amounts.
 */
#include "meta/economy/Meta.h"

#include "framework/services/ABTest.h"
#include "meta/economy/Finance.h"
#include "meta/economy/MetaCoin.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class MetaTest : public EngineTest {};

TEST_F(MetaTest, TheCampPaysFromTheWalletOfItsVariant) {
    Finance::In(100);
    MetaCoin::In(30);
    // Both wallets are filled beforehand, so a charge to the wrong one shows in the final 80 and
    // 10.
    for (const bool metaCoin : {false, true}) {
        SCOPED_TRACE(metaCoin ? "camp coins" : "gold");
        ABTest::MetaCoin = metaCoin;
        const int before = Meta::GetCurrency();
        EXPECT_EQ(before, metaCoin ? 30 : 100);
        Meta::CurrencyConsume(20);
        EXPECT_EQ(Meta::GetCurrency(), before - 20);
    }
    EXPECT_EQ(Finance::Get(), 80) << "each wallet paid once";
    EXPECT_EQ(MetaCoin::Get(), 10);
}

TEST_F(MetaTest, NegativeAmountsChangeNoWalletAndSpendingHasNoFloor) {
    // Gold drops a negative deposit, where MetaCoin::In would subtract it.
    Finance::In(-5);
    Finance::Out(-5);
    MetaCoin::Out(-5);
    EXPECT_EQ(Finance::Get(), 0);
    EXPECT_EQ(MetaCoin::Get(), 0);
    Finance::Out(7);
    EXPECT_EQ(Finance::Get(), -7);
}

}  // namespace
