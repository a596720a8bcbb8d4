// The live ranking: one row per contestant, re-sorted on every kill (ties keep
// their order), the player's row marked and moved, and the computer contestants'
// names drawn from the opponent identities.

#include "modes/tournament/TournamentPlayRankController.h"

#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/modes/tournament/TournamentTestBoot.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Boots a tournament for each test and keeps its rows by registration number. Those numbers stay
// fixed while the panel re-sorts its own list, so a test can name a row wherever it currently
// stands.
class TournamentPlayRankControllerTest : public TournamentSceneTest {
protected:
    // The base set-up comes first because the boot needs the engine it makes. The rows are cleared
    // because one test calls SetUp again on the same fixture, and pointers from the earlier boot
    // would otherwise stay in front.
    void SetUp() override {
        TournamentSceneTest::SetUp();
        rows.clear();
        BootIntoTournament();
        panel = TournamentPlayRankController::Get();
        ASSERT_NE(panel, nullptr);
        // Has to run before any kill, while the panel's list is still in registration order.
        for (const Ref<TournamentPlayRankItem>& row : panel->GetList()) rows.push_back(row.Get());
        ASSERT_EQ(rows.size(), 5u) << "the player and four computer contestants";
    }
    // The registration numbers of the rows in their current order.
    std::vector<int> Order() const {
        // Walks the panel from rank 1 down and translates each row to its registration number. For
        // example, {2, 1, 0, 3, 4} means the third registered row leads and the first is third.
        std::vector<int> order;
        for (const Ref<TournamentPlayRankItem>& row : panel->GetList())
            for (size_t i = 0; i < rows.size(); ++i)
                if (row.Get() == rows[i]) order.push_back(static_cast<int>(i));
        return order;
    }
    void Kills(std::initializer_list<int> kills) {
        // Credits one kill per entry, in sequence; {1, 1} gives row 1 two kills.
        for (const int row : kills) rows[static_cast<size_t>(row)]->OnHit();
    }
    TournamentPlayRankController* panel = nullptr;
    std::vector<TournamentPlayRankItem*> rows;
};

TEST_F(TournamentPlayRankControllerTest, RowsStartInRegistrationOrderWithThePlayersRowMarked) {
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(rows[0]->IsPlayer()) << "the player's contestant is registered first";
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Rank(), static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i]->Score(), 0);
        const Vector2 at = rows[i]->Transform()->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, i == 0 ? -60.0f : 0.0f) << "the player's row stands 60 px left";
        // Compared through the panel's own RowPosition, which counts ranks from 1, so index 0 asks
        // for rank 1. The check below then fixes the spacing: each row is 120 lower than the one
        // before.
        EXPECT_FLOAT_EQ(at.y, panel->RowPosition(static_cast<int>(i) + 1).y);
        if (i > 0) {
            EXPECT_FLOAT_EQ(at.y, rows[i - 1]->Transform()->anchoredPosition().y - 120.0f);
        }
    }
    const Text* name = rows[0]->m_name.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color.r, 1.0f);
    EXPECT_NEAR(name->color.g, 240.0f / 255.0f, 1e-3f) << "the player's row is yellow";
    EXPECT_EQ(rows[1]->m_name->color.b, 1.0f) << "other rows are white";
    struct Outlined {
        size_t row;
        float r, g, b;
    };
    // The wanted colours are written as bytes over 255, so 0x52 is 82 / 255, about 0.32. The
    // tolerance of 0.001 is below one byte step of about 0.004.
    for (const Outlined want : {Outlined{0, 0xDD / 255.0f, 0.0f, 0x09 / 255.0f}, Outlined{1, 0x52 / 255.0f, 0x52 / 255.0f, 0x52 / 255.0f}}) {
        SCOPED_TRACE(want.row);
        const Outline* outline = rows[want.row]->m_name->GetComponent<Outline>();
        ASSERT_NE(outline, nullptr);
        EXPECT_NEAR(outline->effectColor.r, want.r, 1e-3f);
        EXPECT_NEAR(outline->effectColor.g, want.g, 1e-3f);
        EXPECT_NEAR(outline->effectColor.b, want.b, 1e-3f);
    }
}

TEST_F(TournamentPlayRankControllerTest, KillsReorderTheRowsAndTiesKeepTheirOrder) {
    struct Row {
        const char* name;
        std::vector<int> kills;    // rows credited in turn
        std::vector<int> order;    // rows from rank 1 down afterwards
        int playerRank;
    };
    // The expected orders fit a row trading places with the highest row it now beats, not pushing
    // the others down. With kills {3, 4}, row 3 trades with row 0, giving 3, 1, 2, 0, 4. Row 4
    // then ties with row 3 but beats row 1 and trades with it, giving 3, 4, 2, 0, 1.
    const Row cases[] = {
        {"no kills keep the registration order", {}, {0, 1, 2, 3, 4}, 1},
        {"one more kill passes the rows above", {2, 2, 1, 0}, {2, 1, 0, 3, 4}, 3},
        {"A 1, B 1, C 2 sorts to C, B, A", {0, 1, 2, 2}, {2, 1, 0, 3, 4}, 3},
        {"a row that draws level stays below", {3, 4}, {3, 4, 2, 0, 1}, 4},
        {"the player falls behind and passes back", {1, 1, 0, 0}, {1, 0, 2, 3, 4}, 2},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        // Every case needs a new panel, because kills and order carry over. SetUp also refills
        // rows, so the pointers used below belong to this boot.
        TearDown();
        SetUp();
        // The kills are applied singly since the panel re-sorts after each one; the same totals in
        // another sequence can end in another order.
        for (const int kill : row.kills) rows[static_cast<size_t>(kill)]->OnHit();
        EXPECT_EQ(Order(), row.order);
        EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), row.playerRank);
        for (size_t r = 0; r < row.order.size(); ++r) {
            TournamentPlayRankItem* item = rows[static_cast<size_t>(row.order[r])];
            EXPECT_EQ(item->Rank(), static_cast<int>(r) + 1);
            EXPECT_EQ(item->m_crown->activeSelf(), r == 0) << "the crown follows rank 1";
            EXPECT_FLOAT_EQ(item->Transform()->anchoredPosition().y, panel->RowPosition(static_cast<int>(r) + 1).y);
            EXPECT_FLOAT_EQ(item->Transform()->anchoredPosition().x, item->IsPlayer() ? -60.0f : 0.0f);
        }
    }
}

TEST_F(TournamentPlayRankControllerTest, ThePlayerPassesTheLeaderOnlyWithMoreKills) {
    const struct {
        int playerKills;
        int rank;
    } steps[] = {{0, 2}, {1, 2}, {2, 2}, {3, 1}};
    // Row 1 takes two kills first, which puts the player second before the steps begin.
    Kills({1, 1});
    int credited = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.playerKills);
        // The step values are totals, not additions, so only the difference is credited. The
        // player draws level at 2 and stays second, then passes at 3.
        while (credited < step.playerKills) {
            rows[0]->OnHit();
            ++credited;
        }
        EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), step.rank);
    }
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRankGold(), 500);
}

TEST_F(TournamentPlayRankControllerTest, GoldFollowsThePlayersRank) {
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRankGold(), 500);
    // Each single kill lifts one computer row over the player, who has none: rank 2 pays 200 and
    // rank 3 pays 100. Rows 3 and 4 then push the player to rank 5, which still pays 100.
    Kills({1});
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRankGold(), 200);
    Kills({2});
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRankGold(), 100);
    Kills({3, 4});
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), 5);
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRankGold(), 100);
}

TEST_F(TournamentPlayRankControllerTest, ComputerNamesComeFromTheOpponentIdentitiesCutToSixLetters) {
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string name = rows[i]->Name();
        TournamentEntryerBehaviour* entryer = rows[i]->GetEntryer();
        ASSERT_NE(entryer, nullptr);
        if (rows[i]->IsPlayer()) {
            EXPECT_EQ(name, "YOU") << "the player's row keeps its template name";
            continue;
        }
        EXPECT_FALSE(name.empty());
        // size() counts bytes, so the limit holds for the stored string's bytes.
        EXPECT_LE(name.size(), 6u);
        // A name beginning with "Player" would be a leftover placeholder and not a drawn identity.
        EXPECT_NE(name.rfind("Player", 0), 0u);
        ASSERT_NE(entryer->m_name.Get(), nullptr);
        EXPECT_EQ(entryer->m_name->text, name) << "the contestant shows its row's name";
        EXPECT_NE(entryer->m_flag->sprite.Get(), nullptr) << "a country's flag";
    }
}

TEST_F(TournamentPlayRankControllerTest, ASecondTournamentStartsWithAnEmptyPanel) {
    Kills({1, 1});
    // The kills before this give the panel ranks and scores to forget; clearing an untouched one
    // would prove less.
    panel->Clear();
    EXPECT_TRUE(panel->GetList().empty());
    // Rank 0 stands for no player row. Gold for that rank falls to the same 100 as the lower
    // places, so callers get a number even from an empty panel.
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), 0);
    EXPECT_EQ(TournamentPlayRankController::FindRank(1), nullptr);
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRankGold(), 100);
}

}  // namespace
