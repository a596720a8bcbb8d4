// The tournament leaderboard: rows scored around the stored total, the player's row
// with the match's kills, its slide up past the rows it overtook, the keys that
// count the tournament, and the way back to the stage.

#include "modes/tournament/ViewTournamentLeaderBoard.h"

#include "framework/app/GameBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentLeaderBoardItem.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "studio/services/IoGameManager.h"
#include "tests/framework/GameBoot.h"
#include "tests/modes/tournament/TournamentResultTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

class ViewTournamentLeaderBoardTest : public TournamentResultTest {
protected:
    // Returns null when the board did not open. Callers assert on the result, because a fatal
    // assertion cannot be used in a function that returns a value.
    ViewTournamentLeaderBoard* Open() {
        ViewTournamentLeaderBoard::ON();
        game->RunFrames(2);
        return ViewTournamentLeaderBoard::This.Get();
    }
    static float Y(TournamentLeaderBoardItem& row) { return row.Transform()->anchoredPosition().y; }
    // Places go down in steps of 185: rank 1 stands at -117.5 and rank 2 at -302.5.
    static float PlaceY(int rank) { return -185.0f * static_cast<float>(rank) + 67.5f; }
};

TEST_F(ViewTournamentLeaderBoardTest, RowsScoreAroundTheStoredTotalAndThePlayerSlidesPastTheRowsItOvertook) {
    struct Row {
        int total, kills;
        int low, high;   // the generated scores
    };
    // The low end is total - 100 but at least 1, and the high end is total + 100 but at least 350.
    // So 500 gives 400 to 600, while 120 gives 20 to 350, because 220 is below the floor of the
    // high end.
    const Row rows[] = {
        {0, 4, 1, 350},       // the first tournament
        {500, 6, 400, 600},
        {120, 0, 20, 350},    // no kills: no slide
        {260, 9, 160, 360},   // the top end is the larger of total + 100 and 350
    };
    BootIntoTournament();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.total);
        // Opening the board is what adds the kills to the stored total, so each row closes the
        // last board and sets its own total before it opens a new one.
        ViewTournamentLeaderBoard::Close();
        game->RunFrames(1);
        entryers.clear();
        PlayerPrefs::SetInt("Tournament.Score", row.total);
        Results({{row.kills + 1}, {row.kills, true}});
        ViewTournamentLeaderBoard* board = Open();
        ASSERT_NE(board, nullptr);
        // With 500 stored and 6 kills the new total is 506, and the gold reads +60, ten for each
        // kill.
        const int now = row.total + row.kills;
        EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Score", 0), now);
        const std::string& gold = board->m_gold->text;
        ASSERT_FALSE(gold.empty());
        EXPECT_EQ(gold.front(), '+');
        EXPECT_EQ(gold.substr(1), std::to_string(row.kills * 10));

        TournamentLeaderBoardItem* me = board->Player();
        ASSERT_NE(me, nullptr);
        EXPECT_EQ(me->Name(), "PLAYER");
        EXPECT_EQ(me->Score(), now);
        // The player's row is one of the hundred, which leaves 99 generated ones for the loop
        // below.
        ASSERT_EQ(board->GetList().size(), 100u);
        int lowest = 1 << 30, highest = -1, above = 0;
        for (const Ref<TournamentLeaderBoardItem>& item : board->GetList()) {
            if (item.Get() == me) continue;
            lowest = std::min(lowest, item->Score());
            highest = std::max(highest, item->Score());
            // A row with the same score as the player counts as above, which is where the slide
            // must leave it.
            if (item->Score() >= now) ++above;
        }
        EXPECT_GE(lowest, row.low);
        EXPECT_LE(highest, row.high);
        // The two bounds before this would also hold for scores bunched in the middle, so the 99
        // draws must come within 40 of both ends as well.
        EXPECT_LT(lowest, row.low + 40) << "the draws reach down to the low end";
        EXPECT_GT(highest, row.high - 40) << "and up to the high end";

        // The offset: the top place shows a rank from 901 - T to 951 - T.
        EXPECT_GE(board->TopScore(), 900 - now);
        // With T = 506 the offset lies between 394 and 444, so the first place reads 395 to 445.
        EXPECT_LE(board->TopScore(), 950 - now);

        // Taken two frames after opening, before the slide starts, as the place that a match
        // without kills must keep.
        const int before = me->Rank();
        // The slide is over after 1.5 + 0.35 = 1.85 seconds, so 2.3 leaves a margin before the
        // rows are measured.
        game->RunSeconds(2.3f);   // the slide starts 1.5 s after opening and takes 0.35 s
        if (row.kills > 0) EXPECT_EQ(me->Rank(), above + 1) << "the player stands just below every row at or above it";
        else EXPECT_EQ(me->Rank(), before) << "no kills, no slide";
        // A set drops duplicates, so a size of 100 proves that no two rows share a rank after the
        // overtaken rows have moved.
        std::set<int> ranks;
        for (const Ref<TournamentLeaderBoardItem>& item : board->GetList()) {
            ranks.insert(item->Rank());
            EXPECT_NEAR(Y(*item), PlaceY(item->Rank()), 0.5f) << "every row stands at its place";
            EXPECT_EQ(item->Transform()->GetComponent<TournamentLeaderBoardItem>(), item.Get());
            if (item.Get() == me) continue;
            if (item->Rank() < me->Rank()) {
                // After a slide the scores split cleanly: at least `now` above the player and at
                // most `now - 1` below. Without one, rows equal to the total may stand on either
                // side, so both bounds are the total itself.
                EXPECT_GE(item->Score(), row.kills > 0 ? now : row.total);
            } else {
                EXPECT_LE(item->Score(), row.kills > 0 ? now - 1 : row.total);
            }
        }
        EXPECT_EQ(ranks.size(), 100u) << "the places stay one per row";
        EXPECT_EQ(*ranks.begin(), 1);
        // The text shows the place plus the offset, so rank 3 with an offset of 400 reads 403.
        // Rank() alone stays within the hundred places.
        EXPECT_EQ(me->m_rank->text, std::to_string(me->Rank() + board->TopScore()));
    }
}

TEST_F(ViewTournamentLeaderBoardTest, FindRankSkipsThePlayersRowAndAnswersOneHundredWhenNoRowIsBelow) {
    BootIntoTournament();
    PlayerPrefs::SetInt("Tournament.Score", 500);
    // Zero kills mean no slide, so the ranks noted below stay valid while FindRank is asked.
    Results({{1}, {0, true}});
    ViewTournamentLeaderBoard* board = Open();
    ASSERT_NE(board, nullptr);
    int lowest = 1 << 30, topRank = 0;
    for (const Ref<TournamentLeaderBoardItem>& item : board->GetList())
        if (item.Get() != board->Player()) {
            lowest = std::min(lowest, item->Score());
            // The first generated row met in list order, which is not the player's.
            if (topRank == 0) topRank = item->Rank();
        }
    int lowestRank = 0;
    // Several rows may share the lowest score. The search stops at the first of them, as FindRank
    // does.
    for (const Ref<TournamentLeaderBoardItem>& item : board->GetList())
        if (item.Get() != board->Player() && item->Score() == lowest) {
            lowestRank = item->Rank();
            break;
        }
    EXPECT_EQ(board->FindRank(lowest), 100) << "no row below the lowest";
    // One more than the lowest score has just the lowest rows strictly below it; a row with an
    // equal score does not count as below, which is why the previous call found none.
    EXPECT_EQ(board->FindRank(lowest + 1), lowestRank) << "the first of the lowest rows is below one more";
    EXPECT_EQ(board->FindRank(100000), topRank) << "the first generated row";
    EXPECT_NE(topRank, board->Player()->Rank());
}

TEST_F(ViewTournamentLeaderBoardTest, OnlyAPendingTournamentIsCountedAsPlayed) {
    BootIntoTournament(4);
    struct Row {
        int pending;
        int indexAfter, saveAfter;
    };
    // The order of the rows matters: the first counts tournament 4 and leaves the index at 5, and
    // the second, with nothing pending, must leave that 5 alone.
    for (const Row& row : {Row{4, 5, -1}, Row{-1, 5, -1}}) {
        SCOPED_TRACE(row.pending);
        ViewTournamentLeaderBoard::Close();
        game->RunFrames(1);
        GameBehaviour::tournamentIndex = row.pending;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), row.indexAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Save", 0), row.saveAfter);
        EXPECT_EQ(GameBehaviour::tournamentIndex, -1);
    }
}

TEST_F(ViewTournamentLeaderBoardTest, TheBoardReturnsToTheStageAfterFiveSecondsAndClosesTheResultView) {
    BootIntoTournament();
    Results({{2, true}});
    ViewTournamentFinish::ON();
    // The result view is hidden, not closed, as it is when Continue leads to the board, so the
    // board has something left to close at its end.
    ViewTournamentFinish::Hide();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(ViewRewardLegacy::Is()) << "the board counts as the open level-end view";
    // Half a second short of the five, the board must still be there. The wait after it goes by
    // real time and also covers the way out.
    game->RunSeconds(4.5f);
    EXPECT_TRUE(ViewTournamentLeaderBoard::This);
    ASSERT_TRUE(game->RunUntilRealTime([] { return !ViewTournamentLeaderBoard::This; }, 10.0));
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_EQ(dynamic_cast<TournamentBehaviour*>(StageBehaviour::This.Get()), nullptr);
    EXPECT_FALSE(ViewTournamentFinish::Is());
    EXPECT_FALSE(ViewRewardLegacy::Is());
}

TEST_F(ViewTournamentLeaderBoardTest, GeneratedNamesShowUncutWhileTheLiveRankingCutsAndRedrawsThem) {
    BootIntoTournament();
    ViewTournamentLeaderBoard* board = Open();
    ASSERT_NE(board, nullptr);
    bool longName = false, playerName = false;
    for (const Ref<TournamentLeaderBoardItem>& item : board->GetList()) {
        // One name of each kind is enough: a name over 6 letters proves there is no cut, and a
        // generated one beginning with "Player" proves there is no filter.
        longName = longName || item->Name().size() > 6;
        playerName = playerName || (item.Get() != board->Player() && item->Name().starts_with("Player"));
    }
    EXPECT_TRUE(longName) << "the board's names are not cut";
    EXPECT_TRUE(playerName) << "nor filtered";

    // The live ranking's computer rows: a name of 6 letters stays, a longer one is cut,
    // and names beginning with "Player" are drawn again (the 100th draw is kept).
    struct Row {
        const char* listed;
        const char* shown;
    };
    for (const Row& row : {Row{"Sophie", "Sophie"}, Row{"Alexandra", "Alexan"}, Row{"Bo", "Bo"}, Row{"", "Player"}}) {
        SCOPED_TRACE(row.listed);
        const std::vector<std::string> names = *row.listed ? std::vector<std::string>{row.listed} : std::vector<std::string>{};
        // Both name lists are replaced, and the pools of unused names are dropped with them;
        // otherwise names left over from the earlier lists could still be drawn.
        IoGameManager::EnglishNamesMake = names;
        IoGameManager::EnglishNamesGenerated = names;
        IoGameManager::unusedNameMake.reset();
        IoGameManager::unusedNameGenerated.reset();
        game->RunFrames(1);
        entryers.clear();
        // Six contestants share a list of at most one name, so the drawing must also cope with a
        // list that has run out.
        Results({{0}, {0}, {0}, {0}, {0}, {0}});
        for (const Ref<TournamentPlayRankItem>& item : panel->GetList()) {
            const std::string shown = item->Name();
            // Together with the limit of 6 below, this fixes a six-letter result exactly: "Alexan"
            // can have nothing after it. A short one such as "Bo" may be followed by up to four
            // more characters.
            EXPECT_TRUE(shown.starts_with(row.shown)) << shown;
            EXPECT_LE(shown.size(), 6u) << shown;
            EXPECT_EQ(item->GetEntryer()->m_name->text, shown) << "the contestant shows the same name";
        }
    }
}

}  // namespace
