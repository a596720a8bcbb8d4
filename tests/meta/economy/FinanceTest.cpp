// The gold wallet's earn and spend rules, its affordability test, and balances kept
// in the preference store across a restart.

#include "meta/economy/Finance.h"

#include "meta/economy/Gold.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/testing/TestEngine.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The wallet needs only the engine and its preference store, so no game content is loaded and no
// level entered.
class FinanceTest : public EngineTest {};

TEST_F(FinanceTest, EachChangeMovesTheStoredBalanceByItsRule) {
    struct Row {
        const char* name;
        int start;
        std::function<void()> change;
        int want;
    };
    // Two rows sit at the int limits. INT_MIN has no positive counterpart, so ON(INT_MIN) spends
    // INT_MAX and a balance of 0 becomes -2147483647. Paying 100 into INT_MAX - 5 stops at INT_MAX
    // instead of wrapping to a negative balance.
    const Row rows[] = {
        {"In adds", 100, [] { Finance::In(25); }, 125},
        {"In ignores a negative amount", 100, [] { Finance::In(-10); }, 100},
        {"Out takes", 100, [] { Finance::Out(30); }, 70},
        {"Out ignores a negative amount", 100, [] { Finance::Out(-10); }, 100},
        {"Out has no floor at zero", 10, [] { Finance::Out(30); }, -20},
        {"ON with a positive value pays", 100, [] { Finance::ON(30); }, 130},
        {"ON with a negative value spends", 100, [] { Finance::ON(-30); }, 70},
        {"ON with zero keeps the balance", 100, [] { Finance::ON(0); }, 100},
        {"ON with the lowest int spends as much as Out can", 0, [] { Finance::ON(INT_MIN); }, -INT_MAX},
        {"Gold.In pays a positive amount", 100, [] { Gold::In(5); }, 105},
        {"Gold.In ignores zero", 100, [] { Gold::In(0); }, 100},
        {"Gold.In ignores a negative amount", 100, [] { Gold::In(-5); }, 100},
        {"Gold.Out spends", 100, [] { Gold::Out(40); }, 60},
        {"a huge payment stops at the largest balance", INT_MAX - 5, [] { Finance::In(100); }, INT_MAX},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Writing the start balance straight into the store makes each row independent of the one
        // before. The result is then read three ways, which shows that Finance and Gold both use
        // the "Gold" key.
        PlayerPrefs::SetInt("Gold", row.start);
        row.change();
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), row.want);
        EXPECT_EQ(Finance::Get(), row.want);
        EXPECT_EQ(Gold::Get(), row.want);
    }
}

TEST_F(FinanceTest, APriceIsAffordableOnlyWhenPositiveAndCovered) {
    struct Row {
        int balance, price;
        bool want;
    };
    // A price of zero or less is refused however large the balance; otherwise the balance must
    // reach it, so 100 covers 100 but not 101.
    const Row rows[] = {
        {1000000, 0, false}, {1000000, -5, false}, {100, 100, true}, {100, 101, false}, {0, 1, false}, {-50, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.balance << " gold, price " << row.price);
        PlayerPrefs::SetInt("Gold", row.balance);
        EXPECT_EQ(Gold::Is(row.price), row.want);
    }
}

TEST_F(FinanceTest, AFreshInstallationHoldsNoGold) {
    // The missing key shows that the 0 below is the default, not a stored balance.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_EQ(Finance::Get(), 0);
}

TEST_F(FinanceTest, TheBalanceSurvivesARestart) {
    Finance::In(250);
    Finance::Out(50);
    // 0 + 250 - 50 leaves 200, which a wallet that lost its store would report as 0.
    game->Restart();
    EXPECT_EQ(Finance::Get(), 200);
}

}  // namespace
