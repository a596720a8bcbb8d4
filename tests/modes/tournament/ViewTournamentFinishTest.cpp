// The tournament's result view over the match's ranks: the win or lose layer, the
// podium's places, the gold of each button by the player's rank, and the way on to
// the leaderboard and back to the normal run.

#include "modes/tournament/ViewTournamentFinish.h"

#include "framework/app/GameBehaviour.h"
#include "meta/economy/Gold.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentEntryerRank.h"
#include "modes/tournament/TournamentFinishButtons.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentRankReward.h"
#include "modes/tournament/ViewTournamentLeaderBoard.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/modes/tournament/TournamentResultTest.h"

#include <gtest/gtest.h>

namespace {

class ViewTournamentFinishTest : public TournamentResultTest {
protected:
    // Opens the view over the results and runs its first frames.
    void Open() {
        ViewTournamentFinish::ON();
        game->RunFrames(2);
        ASSERT_TRUE(ViewTournamentFinish::Is());
    }
    // Looks a place up by its rank under the podium, which is an object apart from the view. The
    // answer is null when there is no podium or no place of that rank.
    static TournamentEntryerRank* Place(int rank) {
        GameObject* podium = ViewTournamentFinish::obj.Get();
        if (!podium) return nullptr;
        for (TournamentEntryerRank* place : podium->GetComponentsInChildren<TournamentEntryerRank>(true))
            if (place->nRank == rank) return place;
        return nullptr;
    }
    // Null covers both a missing object and an object without the component, so callers check the
    // pointer before they press.
    template <class T>
    static T* Button(const std::string& name) {
        GameObject* object = InFinishView(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Uses the state in the hierarchy, so a layer under a hidden parent counts as not shown, and
    // so does a path that finds nothing.
    static bool Shown(const std::string& path) {
        GameObject* object = InFinishView(path);
        return object && object->activeInHierarchy();
    }
    // Gold gained while `seconds` pass.
    int GoldOver(float seconds) {
        // The gain is a difference, so gold from earlier steps does not matter. Time has to run
        // between the two readings because the buttons' gold does not arrive with the press.
        const int before = Gold::Get();
        game->RunSeconds(seconds);
        return Gold::Get() - before;
    }
};

TEST_F(ViewTournamentFinishTest, ThePodiumShowsTheGoldOfEachPlace) {
    struct Row {
        int index;
        int gold;
    };
    // The index is the rank itself, counted from 1. The indexes tried outside 1 to 3 give 50,
    // unlike the retry button, which pays 100 at rank 4.
    for (const Row& row : {Row{0, 50}, Row{1, 500}, Row{2, 200}, Row{3, 100}, Row{4, 50}, Row{-1, 50}})
        EXPECT_EQ(TournamentRankReward::Get(row.index), row.gold) << row.index;
}

TEST_F(ViewTournamentFinishTest, AFirstPlaceShowsTheWinLayerAndThePodiumCopiesTheRanking) {
    BootIntoTournament();
    // A contestant is given as kills and a mark for the player. The list is out of order on
    // purpose: the player's 5 kills must come first although the 3 kills are listed first.
    Results({{3}, {5, true}, {1}});
    Open();
    EXPECT_TRUE(Shown("Win"));
    EXPECT_FALSE(Shown("Lose"));

    TournamentEntryerRank* first = Place(1);
    TournamentEntryerRank* second = Place(2);
    TournamentEntryerRank* third = Place(3);
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(first->m_arrow->activeSelf()) << "the player's place is marked";
    EXPECT_FALSE(second->m_arrow->activeSelf());
    EXPECT_EQ(first->m_kills->text, "5");
    EXPECT_EQ(second->m_kills->text, "3");
    EXPECT_EQ(third->m_kills->text, "1");
    EXPECT_EQ(first->m_reward->text, "500");
    EXPECT_EQ(second->m_reward->text, "200");
    EXPECT_EQ(third->m_reward->text, "100");
    EXPECT_EQ(first->m_name->text, "YOU") << "the player's row keeps its template name";
    // The contestant listed first has 3 kills and so ranks second, which makes it the source of
    // the second place's name.
    EXPECT_EQ(second->m_name->text, entryers[0]->m_name->text) << "a computer's drawn name";
    EXPECT_EQ(first->m_flag->sprite.Get(), player->m_flag->sprite.Get());
    // Two missing flags would also compare equal above, so the sprite has to exist for that check
    // to mean anything.
    ASSERT_NE(first->m_flag->sprite.Get(), nullptr);

    // The podium is seen by its own camera, on the preview layer, into the picture the view shows.
    Camera* camera = ViewTournamentFinish::obj->GetComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    // The mask holds one bit per layer. Comparing for equality, not just testing the bit, proves
    // that the camera draws no other layer.
    EXPECT_EQ(camera->cullingMask, 1 << LAYER::PREVIEW);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_GT(camera->targetTexture->width(), 0);
    const RawImage* picture = InFinishView("Podium")->GetComponent<RawImage>();
    ASSERT_NE(picture, nullptr);
    // Both sides must hold the very same texture; a second one of equal size would leave the view
    // without the camera's drawing.
    EXPECT_EQ(picture->texture.Get(), camera->targetTexture.Get());
}

TEST_F(ViewTournamentFinishTest, APlaceWithoutItsRowKeepsItsTemplateContent) {
    BootIntoTournament();
    // Two contestants fill two of the three places, so nothing is copied into the third.
    Results({{2, true}, {1}});
    Open();
    EXPECT_EQ(Place(3)->m_name->text, "---");
    EXPECT_EQ(Place(3)->m_kills->text, "0");
    EXPECT_FALSE(Place(3)->m_arrow->activeSelf());
}

TEST_F(ViewTournamentFinishTest, EachButtonPaysByThePlayersRank) {
    BootIntoTournament();
    struct Row {
        const char* what;
        std::vector<Contestant> results;   // empty: no player's row
        bool win;
        int retry, bonus;
    };
    // Bonus is three times retry in each row, such as 500 and 1500. Rank 4 and a missing player's
    // row both fall back to the pay of rank 3. In the tie the player is sorted second and is
    // treated as second: the lose layer and 200, although the kills equal the winner's.
    const Row rows[] = {
        {"rank 1", {{4, true}, {2}, {1}, {0}}, true, 500, 1500},
        {"rank 2", {{4}, {2, true}, {1}, {0}}, false, 200, 600},
        {"rank 3", {{4}, {2}, {1, true}, {0}}, false, 100, 300},
        {"rank 4", {{4}, {2}, {1}, {0, true}}, false, 100, 300},
        {"no player's row", {{4}, {2}}, false, 100, 300},
        {"tie for first sorted second", {{3}, {3, true}}, false, 200, 600},
    };
    // The retry's video never plays here, so that the table stays in this tournament.
    PublisherSdk::Settings().unavailablePlacements = {"TOURNAMENT_RETRY"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The pass before ended with Continue, which leads to the leaderboard, and the fixture
        // still holds that pass's contestants. Both are cleared before new results are made.
        ViewTournamentLeaderBoard::Close();
        game->RunFrames(1);
        entryers.clear();
        player = nullptr;
        Results(row.results);
        Open();
        EXPECT_EQ(Shown("Win"), row.win);
        EXPECT_EQ(Shown("Lose"), !row.win);

        auto* retry = Button<TournamentFinishRestart>("Retry");
        auto* bonus = Button<TournamentFinishReward>("Bonus");
        auto* next = Button<TournamentFinishContinue>("Continue");
        ASSERT_TRUE(retry && bonus && next);
        EXPECT_TRUE(retry->ONCLICK());
        EXPECT_EQ(GoldOver(1.5f), row.retry) << "retry pays the rank's gold before its video";
        // Read before the press, so that the total gain can be compared after the wait.
        const int beforeBonus = Gold::Get();
        EXPECT_TRUE(bonus->ONCLICK());
        EXPECT_FALSE(bonus->enabled());
        // The video runs in real time, so this wait is bounded by the clock and not by game time.
        // It ends once enough gold has come; the half second after it catches any surplus, and a
        // wait that ran out shows up in the exact comparison below.
        game->RunUntilRealTime([&] { return Gold::Get() - beforeBonus >= row.bonus; }, 5.0);
        EXPECT_EQ(GoldOver(0.5f), 0) << "and nothing more";
        EXPECT_EQ(Gold::Get() - beforeBonus, row.bonus) << "bonus pays three times after its video";
        EXPECT_TRUE(next->ONCLICK());
        // Continue pays the same 50 in each row, whatever the rank.
        EXPECT_EQ(GoldOver(1.5f), 50);
        EXPECT_TRUE(next->ONCLICK()) << "a second press answers handled";
        EXPECT_FALSE(next->enabled());
        EXPECT_EQ(GoldOver(0.3f), 0) << "and pays nothing";
    }
}

TEST_F(ViewTournamentFinishTest, AnUnavailableRetryVideoKeepsItsGoldAndLeavesTheOtherButtons) {
    BootIntoTournament();
    Results({{4}, {2, true}});
    Open();
    PublisherSdk::Settings().unavailablePlacements = {"TOURNAMENT_RETRY"};
    auto* retry = Button<TournamentFinishRestart>("Retry");
    ASSERT_NE(retry, nullptr);
    Tap(InFinishView("Retry"));
    // Second place pays 200 before the video is asked for, so the gold stays with the player even
    // though no video comes.
    EXPECT_EQ(GoldOver(3.0f), 200);
    EXPECT_FALSE(retry->enabled());
    EXPECT_NE(dynamic_cast<TournamentBehaviour*>(StageBehaviour::This.Get()), nullptr) << "no replay without the video";
    EXPECT_TRUE(ViewTournamentFinish::Is());
    Tap(InFinishView("Continue"));
    EXPECT_EQ(GoldOver(1.5f), 50) << "continue still pays";
}

TEST_F(ViewTournamentFinishTest, TheRetrysVideoPlaysTheSameTournamentAgain) {
    // A tournament other than the first is used, so that a replay that fell back to index 0 or
    // moved on to 4 would be noticed.
    BootIntoTournament(3);
    Results({{4}, {2, true}});
    Open();
    Tap(InFinishView("Retry"));
    ASSERT_TRUE(game->RunUntilRealTime([] { return !ViewTournamentFinish::Is(); }, 10.0));
    EXPECT_FALSE(ViewTournamentFinish::obj) << "the podium goes with the view";
    ASSERT_TRUE(RunUntilInLevel(*game));
    // The cast tells the two kinds of stage apart: it gives a pointer in a tournament and null in
    // a normal stage.
    EXPECT_NE(dynamic_cast<TournamentBehaviour*>(StageBehaviour::This.Get()), nullptr);
    EXPECT_EQ(GameBehaviour::tournamentIndex, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), 3) << "the tournament is not counted as played";
}

TEST_F(ViewTournamentFinishTest, ContinueLeadsThroughTheLeaderboardBackToTheNormalRun) {
    BootIntoTournament(2);
    Results({{6}, {4, true}, {1}});
    Open();
    EXPECT_TRUE(Shown("Lose"));
    Tap(InFinishView("Continue"));
    // Checked at 1.0 and again at 2.2 seconds after the press: the board has to open between the
    // two.
    game->RunSeconds(1.0f);
    EXPECT_FALSE(ViewTournamentLeaderBoard::This) << "the board waits for the coins";
    game->RunSeconds(1.2f);
    ASSERT_TRUE(ViewTournamentLeaderBoard::This);
    EXPECT_TRUE(ViewTournamentFinish::Is()) << "the view is only hidden";
    // Hidden and closed are different states: a hidden view still answers Is() with true while its
    // object is inactive. Closing comes later, with the leaderboard.
    EXPECT_FALSE(ViewTournamentFinish::This->gameObject().activeSelf());
    EXPECT_TRUE(ViewTournamentFinish::obj) << "the podium stays";
    // The stored score grows by the player's 4 kills from 0, and the index goes from 2 to 3. The
    // -1 in the saved and the live value means that no tournament is pending.
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Score", 0), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Save", 0), -1);
    EXPECT_EQ(GameBehaviour::tournamentIndex, -1);

    // Nothing is pressed here: the board closes by itself and takes the view and the podium with
    // it.
    ASSERT_TRUE(game->RunUntilRealTime([] { return !ViewTournamentLeaderBoard::This; }, 10.0));
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_EQ(dynamic_cast<TournamentBehaviour*>(StageBehaviour::This.Get()), nullptr) << "a normal stage plays";
    EXPECT_FALSE(ViewTournamentFinish::Is());
    EXPECT_FALSE(ViewTournamentFinish::obj);
}

TEST_F(ViewTournamentFinishTest, ARetryPressedWithContinueLeavesTheRunToTheLeaderboard) {
    BootIntoTournament(1);
    Results({{4}, {2, true}});
    Open();
    const int before = Gold::Get();
    // Boot traces come before this count and are left out of the search below, since entering the
    // tournament the first time is no replay.
    const size_t tracesBefore = game->traces.size();
    // Both taps come with no frames run between them, so the retry's video and the way to the
    // leaderboard are under way together. Continue has to win.
    Tap(InFinishView("Retry"));
    Tap(InFinishView("Continue"));
    ASSERT_TRUE(game->RunUntilRealTime([] { return static_cast<bool>(ViewTournamentLeaderBoard::This); }, 10.0));
    ASSERT_TRUE(game->RunUntilRealTime([] { return !ViewTournamentLeaderBoard::This; }, 10.0));
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_EQ(dynamic_cast<TournamentBehaviour*>(StageBehaviour::This.Get()), nullptr);
    for (size_t i = tracesBefore; i < game->traces.size(); ++i)
        EXPECT_EQ(game->traces[i].find("scene-loaded 17"), std::string::npos)
            << "the retry's video does not replay the tournament under the leaderboard: " << game->traces[i];
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), 2);
    // Second place's 200 from retry plus the flat 50 from continue.
    EXPECT_EQ(Gold::Get() - before, 250) << "both buttons paid";
}

}  // namespace
