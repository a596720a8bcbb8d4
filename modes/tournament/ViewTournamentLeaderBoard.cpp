/*
 * Builds the leaderboard after a match, stores the new total and plays the player's climb. OnBegin
 * does the work in one pass: it creates the rows with the old total, sorts them, works out the new
 * place and queues the timed callbacks that move the player's row, shrink it back and load the
 * stage. Ranks holds the rows in sorted order, while each row carries its own place number; Sort,
 * FindRank, the scroll position and the climb all depend on those numbers.
 */
#include "modes/tournament/ViewTournamentLeaderBoard.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/tweens/AnchoredTranslateBehaviour.h"
#include "framework/tweens/ScaleBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/ScrollViewBehaviour.h"
#include "meta/outcome/FinishRoulette.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentLeaderBoardItem.h"
#include "modes/tournament/TournamentPlayerBehaviour.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "studio/services/DeviceManager.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kGeneratedRows = 99;
constexpr int kScoreSpread = 100;      // generated scores lie this far around the total
constexpr int kLowestTop = 350;        // ... up to at least this
constexpr int kGoldPerKill = 10;
constexpr int kTopScoreBase = 900;
constexpr int kTopScoreSpread = 50;
constexpr int kNoRank = 100;
constexpr float kRowStep = 185.0f;     // a row's height and the gap below it
constexpr float kSlideSeconds = 0.35f;
// The delays from here to kCloseDelay are staged: swell at 1.0 s, climb at 1.5 s, shrink at 2.0 s,
// close at 5.0 s. A 0.35 s slide started at 1.5 s is over by 1.85 s, before the shrink.
constexpr float kSwellDelay = 1.0f;
constexpr float kRankUpDelay = 1.5f;
constexpr float kRankEndDelay = 2.0f;
constexpr float kCloseDelay = 5.0f;
constexpr float kScrollOffset = 420.0f;
const Vector3 kSwollen(1.075f, 1.075f, 1.0f);

Var BoxRow(TournamentLeaderBoardItem* row) { return Var::Box(Ref<TournamentLeaderBoardItem>(row)); }

// A value of another type gives null instead of reaching As, and the callbacks then do nothing.
TournamentLeaderBoardItem* RowOf(const Var& value) {
    return value.Is<Ref<TournamentLeaderBoardItem>>() ? value.As<Ref<TournamentLeaderBoardItem>>().Get() : nullptr;
}

}  // namespace

void ViewTournamentLeaderBoard::ON() {
    if (This) return;
    MainUI::Create("TournamentLeaderBoard");
}

void ViewTournamentLeaderBoard::Close() {
    if (ViewTournamentLeaderBoard* board = This.Get()) board->Release();
    ViewTournamentFinish::OFF();
}

void ViewTournamentLeaderBoard::OnCreated() {
    // Published before the base set-up and withdrawn after the base tear-down, so This refers to
    // the board during both.
    SceneInstance<ViewTournamentLeaderBoard>::Publish(this);
    ViewRewardLegacy::OnCreated();
}

void ViewTournamentLeaderBoard::OnDestroyed() {
    ViewRewardLegacy::OnDestroyed();
    SceneInstance<ViewTournamentLeaderBoard>::Withdraw(this);
}

ScrollViewBehaviour* ViewTournamentLeaderBoard::List() {
    // Looked up on first use and kept; a failed search is tried again on the next call.
    if (!m_list) m_list = GetComponentInChildren<ScrollViewBehaviour>(true);
    return m_list.Get();
}

void ViewTournamentLeaderBoard::OnBegin() {
    // 1. The match's kills, from the tournament rig's contestant.
    int kills = 0;
    // With another kind of player rig, or no contestant linked, kills stays 0: the total does not
    // change and the gold text is left as it was.
    auto* rig = dynamic_cast<TournamentPlayerBehaviour*>(PlayerBehaviour::This.Get());
    if (rig && rig->m_entryer) {
        kills = rig->m_entryer->Score();
        FinishRoulette::Score(kills * kGoldPerKill);
        if (Text* gold = m_gold.Get()) gold->text = "+" + std::to_string(kills * kGoldPerKill);
    }

    // 2-3. The generated rows around the stored total, and the player's row.
    const int total = PlayerPrefs::GetInt("Tournament.Score", 0);
    ScrollViewBehaviour* list = List();
    if (list) {
        // A total of 500 gives 400 to 600. A total of 0 gives 1 to 350: the floor keeps scores
        // positive, and the top follows the total only once it exceeds 250.
        const int low = std::max(total - kScoreSpread, 1), high = std::max(total + kScoreSpread, kLowestTop);
        for (int i = 0; i < kGeneratedRows; ++i)
            if (TournamentLeaderBoardItem* row = list->Create("", LibraryBase::Random(low, high))) Ranks.emplace_back(row);
        // The row starts with the old total, so the first sort shows the player's place before
        // this match.
        m_player = list->Create("Leader_LocalPlayer", "PLAYER", total);
    }
    if (TournamentLeaderBoardItem* player = m_player.Get()) {
        Ranks.emplace_back(player);
        if (auto* swell = player->GetComponentInChildren<ScaleBehaviour>(true))
            swell->ON(kSwollen, kSlideSeconds, -1.0f, kSwellDelay);
        player->SetFlag(DeviceManager::CountryName());
    }
    // The height must be set before any scrolling, because GetScrollPosition divides it by the row
    // count. With all 100 rows it is 185 * 100 = 18500.
    if (list)
        if (RectTransform* content = list->Content())
            content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, kRowStep * static_cast<float>(Ranks.size()));

    // 4-7. The new total, the order, and the rank-up when the total passed rows.
    PlayerPrefs::SetInt("Tournament.Score", total + kills);
    InterfaceEventListener::Gold(true);
    Sort();
    if (TournamentLeaderBoardItem* player = m_player.Get()) {
        // Needs the places Sort has just given. If the player with 300 is third behind 330 and
        // 310, 15 kills make 315; the first row below that is 310 at place 2, so the player climbs
        // from 3 to 2.
        const int rank = FindRank(total + kills);
        if (rank < player->Rank()) {
            MessageQueue::ON(Callback(this, &ViewTournamentLeaderBoard::funcRankUp), BoxRow(player), Var::Box(rank),
                             kRankUpDelay);
            MessageQueue::ON(Callback(&Effect::funcFirecracker), {}, {}, kRankEndDelay);
        }
        // Changed only after sorting, so the row still stands at its old place until funcRankUp
        // moves it.
        player->Score(total + kills);

        // 8.
        MessageQueue::ON(Callback(this, &ViewTournamentLeaderBoard::funcRankEnd), BoxRow(player), {}, kRankEndDelay);
    }
    Effect::funcFirecracker({}, {});
    MessageQueue::Skip(Callback(this, &ViewTournamentLeaderBoard::funcInitialize), {}, {}, 0.0f, 1);

    // 9. The pending tournament counts as played.
    if (GameBehaviour::tournamentIndex >= 0) {
        PlayerPrefs::SetInt("Tournament.Index", PlayerPrefs::GetInt("Tournament.Index", 0) + 1);
        PlayerPrefs::SetInt("Tournament.Save", -1);
        GameBehaviour::tournamentIndex = -1;
    }

    // 10.
    MessageQueue::ON(Callback(this, &ViewTournamentLeaderBoard::funcClose), kCloseDelay);
}

void ViewTournamentLeaderBoard::Sort() {
    // With a stored total of 300 and a draw of 20 the offset is 20 + 900 - 300 = 620.
    nTopScore = LibraryBase::Random(0, kTopScoreSpread) + kTopScoreBase - PlayerPrefs::GetInt("Tournament.Score", 0);
    // Compares every pair and leaves empty references where they are. Rows with equal scores have
    // no guaranteed order.
    for (size_t i = 0; i < Ranks.size(); ++i)
        for (size_t j = i + 1; j < Ranks.size(); ++j)
            if (Ranks[i] && Ranks[j] && Ranks[i]->Score() < Ranks[j]->Score()) std::swap(Ranks[i], Ranks[j]);
    int place = 0;
    for (const Ref<TournamentLeaderBoardItem>& row : Ranks) {
        if (!row) continue;
        // The sibling index counts from 0 and the rank from 1, so place is raised between the two
        // calls. Place comes last because the position is derived from the rank.
        row->transform().SetSiblingIndex(place);
        row->Rank(++place, nTopScore);
        Place(*row);
    }
}

void ViewTournamentLeaderBoard::Place(TournamentLeaderBoardItem& row) {
    if (RectTransform* rect = row.Transform())
        rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, row.GetRankPosition()));
}

int ViewTournamentLeaderBoard::FindRank(int nScore) const {
    // The first match is the highest such row only because Ranks is in descending order. A row
    // with exactly nScore stays ahead, and the player's own row is passed over.
    for (const Ref<TournamentLeaderBoardItem>& row : Ranks)
        if (row && row != m_player && row->Score() < nScore) return row->Rank();
    // No place is greater than 100 on a full board, so this result never starts a climb.
    return kNoRank;
}

float ViewTournamentLeaderBoard::GetScrollPosition() {
    ScrollViewBehaviour* list = List();
    const RectTransform* content = list ? list->Content() : nullptr;
    const TournamentLeaderBoardItem* player = m_player.Get();
    // Also keeps the division below from a row count of zero.
    if (!content || !player || Ranks.empty()) return 0.0f;
    // At a height of 18500 with 100 rows, rank 40 gives 185 * 40 - 9250 + 420 = -1430.
    const float height = content->rect().height;
    return height / static_cast<float>(Ranks.size()) * static_cast<float>(player->Rank()) - height * 0.5f +
           kScrollOffset;
}

void ViewTournamentLeaderBoard::funcInitialize(Var, Var) {
    ScrollViewBehaviour* list = List();
    if (RectTransform* content = list ? list->Content() : nullptr)
        content->SetAnchoredPosition(Vector2(content->anchoredPosition().x, GetScrollPosition()));
}

void ViewTournamentLeaderBoard::funcRankUp(Var wParam, Var lParam) {
    TournamentLeaderBoardItem* mover = RowOf(wParam);
    if (!mover || !lParam.Is<int>()) return;
    // The old place must be read before the new one is written, since it bounds the rows to shift.
    const int old = mover->Rank(), rank = lParam.As<int>();
    mover->Rank(rank, nTopScore);
    const auto slide = [](TournamentLeaderBoardItem& row, Vector2 to) {
        if (auto* tween = row.GetComponentInChildren<AnchoredTranslateBehaviour>(true)) tween->ON(to, kSlideSeconds);
        else if (RectTransform* rect = row.Transform()) rect->SetAnchoredPosition(to);
    };
    if (const RectTransform* rect = mover->Transform()) slide(*mover, Vector2(rect->anchoredPosition().x, mover->GetRankPosition()));
    for (const Ref<TournamentLeaderBoardItem>& row : Ranks) {
        if (!row || row == mover) continue;
        const int r = row->Rank();
        // Only the rows the player passes move. Going from 5 to 2, rows 2, 3 and 4 become 3, 4 and
        // 5, while row 1 and those from 6 on stay. Ranks keeps its earlier order; only the numbers
        // and positions change.
        if (r < rank || r >= old) continue;
        row->Rank(r + 1, nTopScore);
        if (const RectTransform* rect = row->Transform()) slide(*row, rect->anchoredPosition() - Vector2(0.0f, kRowStep));
    }
    ScrollViewBehaviour* list = List();
    if (RectTransform* content = list ? list->Content() : nullptr) {
        // Read after the player's new rank is set, so the list scrolls to the new place together
        // with the row.
        const Vector2 to(content->anchoredPosition().x, GetScrollPosition());
        if (auto* tween = content->GetComponent<AnchoredTranslateBehaviour>()) tween->ON(to, kSlideSeconds);
        else content->SetAnchoredPosition(to);
    }
}

void ViewTournamentLeaderBoard::funcRankEnd(Var wParam, Var) {
    TournamentLeaderBoardItem* row = RowOf(wParam);
    if (!row) return;
    // Queued with or without a climb, because the row swells in both cases.
    if (auto* swell = row->GetComponentInChildren<ScaleBehaviour>(true)) swell->ON(Vector3(1.0f), kSlideSeconds);
}

void ViewTournamentLeaderBoard::funcClose(Var, Var) {
    // Only starts the stage load; the board is not released here.
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageLoad();
}

REGISTER_COMPONENT(ViewTournamentLeaderBoard, ViewRewardLegacy, FIELD(ViewTournamentLeaderBoard, m_gold));
