// The camp-coin wallet and its reserve for the next camp visit.

#include "meta/economy/MetaCoin.h"

#include "meta/economy/Finance.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class MetaCoinTest : public EngineTest {};

TEST_F(MetaCoinTest, InAddsAnyAmountAndOutIgnoresOnlyNegativeOnes) {
    // Adds to an empty wallet, and the next check reads the stored key itself, so a renamed key
    // fails here.
    MetaCoin::In(40);
    EXPECT_EQ(PlayerPrefs::GetInt("MetaCoin"), 40);
    // A negative spend is dropped, not turned into income: the balance stays 40 and does not
    // become 50.
    MetaCoin::Out(-10);
    EXPECT_EQ(MetaCoin::Get(), 40);
    MetaCoin::Out(15);
    EXPECT_EQ(MetaCoin::Get(), 25);
    MetaCoin::Out(30);
    EXPECT_EQ(MetaCoin::Get(), -5) << "no floor at zero";
    // In has no sign test: its callers only pass amounts of 0 or more.
    MetaCoin::In(-5);
    EXPECT_EQ(MetaCoin::Get(), -10);
    EXPECT_EQ(Finance::Get(), 0) << "the gold wallet is apart";
    EXPECT_EQ(MetaCoin::Identifier(), "MetaCoin");
}

TEST_F(MetaCoinTest, AReserveReplacesTheOneNotYetPaid) {
    MetaCoin::Reserve(12);
    // The second reserve overwrites the first, so 7 is left and not 12 + 7 = 19.
    MetaCoin::Reserve(7);
    EXPECT_EQ(MetaCoin::GetReserve(), 7);
    EXPECT_EQ(MetaCoin::Get(), 0) << "reserving credits nothing";
    MetaCoin::ReserveClear();
    EXPECT_EQ(MetaCoin::GetReserve(), 0);
}

TEST_F(MetaCoinTest, TheBalanceIsStoredButTheReserveEndsWithTheRun) {
    MetaCoin::In(30);
    MetaCoin::Out(5);
    MetaCoin::Reserve(9);
    // The restart begins a new run over the same stored prefs: 30 - 5 = 25 survives, the reserve
    // of 9 does not.
    game->Restart();
    EXPECT_EQ(MetaCoin::Get(), 25);
    EXPECT_EQ(MetaCoin::GetReserve(), 0);
}

}  // namespace
