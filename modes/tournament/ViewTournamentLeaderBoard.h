#pragma once
// The tournament leaderboard (template "TournamentLeaderBoard" on the main UI
// canvas): 99 generated players scored around the player's running tournament total
// and the player's own row ("Leader_LocalPlayer"). Opening adds the match's kills to
// the stored total ("Tournament.Score"), sorts the board and, when the new total
// passes generated rows, slides the player's row up to its new place 1.5 s later;
// a pending tournament is counted as played. Five seconds after opening the game
// returns to the current stage. While open it also counts as the open level-end view.

#include "framework/components/SceneInstance.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/core/Var.h"

#include <vector>

class ScrollViewBehaviour;
class Text;
class TournamentLeaderBoardItem;

class ViewTournamentLeaderBoard : public ViewRewardLegacy, public SceneInstance<ViewTournamentLeaderBoard> {
public:
    using SceneInstance<ViewTournamentLeaderBoard>::This;
    using SceneInstance<ViewTournamentLeaderBoard>::Get;

    Ref<Text> m_gold;   // the gold the match's kills are worth

    // Opens the board unless one is open.
    static void ON();
    // Releases the open board, then closes the result view and its podium.
    static void Close();

    // Orders the rows by score, most first, in display order, each showing its place
    // plus a fresh offset drawn around 900 less the stored total.
    void Sort();
    // The place of the first generated row scoring below n; 100 when none does.
    [[nodiscard]] int FindRank(int nScore) const;
    // The list's position that keeps the player's row near the top of the view.
    [[nodiscard]] float GetScrollPosition();
    [[nodiscard]] const std::vector<Ref<TournamentLeaderBoardItem>>& GetList() const { return Ranks; }
    [[nodiscard]] TournamentLeaderBoardItem* Player() const { return m_player.Get(); }
    [[nodiscard]] int TopScore() const { return nTopScore; }

    // Message callbacks.
    void funcInitialize(Var wParam, Var lParam);
    // wParam: the row, lParam: its new rank; ignored otherwise.
    void funcRankUp(Var wParam, Var lParam);
    // wParam: the row that shrinks back.
    void funcRankEnd(Var wParam, Var lParam);
    void funcClose(Var wParam, Var lParam);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnBegin() override;

private:
    // Places the row at its rank, at once.
    static void Place(TournamentLeaderBoardItem& row);
    ScrollViewBehaviour* List();

    std::vector<Ref<TournamentLeaderBoardItem>> Ranks;
    Ref<TournamentLeaderBoardItem> m_player;
    Ref<ScrollViewBehaviour> m_list;
    int nTopScore = 900;
};
