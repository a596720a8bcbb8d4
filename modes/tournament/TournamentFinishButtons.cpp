/*
 * Handles the ways out of the result view. Each press disables its own button only, so the others
 * stay usable while a payment delay or a video is running. Continue and the bonus both end in
 * ToLeaderBoard after a queued wait; the retry goes through a wait and a video to a stage restart.
 * ViewTournamentLeaderBoard::This is the shared sign that the board has taken over, and the retry
 * gives way to it.
 */
#include "modes/tournament/TournamentFinishButtons.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/economy/Gold.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "modes/tournament/ViewTournamentLeaderBoard.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int kContinueGold = 50;
// With the rank gold of 500, 200 and 100 this makes 1500 for first place, 600 for second and 300
// otherwise.
constexpr int kBonusTimes = 3;         // the bonus pays three times the retry's rank gold
constexpr float kPayDelay = 2.0f;      // seconds for the coins before the next step

void ToLeaderBoard() {
    ViewTournamentLeaderBoard::ON();
    ViewTournamentFinish::Hide();
}

}  // namespace

bool TournamentFinishContinue::ONCLICK() {
    if (enabled()) {
        Gold::Take(transform().position(), kContinueGold);
        MessageQueue::ON(Callback(this, &TournamentFinishContinue::funcContinue), kPayDelay);
        SetEnabled(false);
    }
    return true;
}

void TournamentFinishContinue::funcContinue(Var, Var) { ToLeaderBoard(); }

bool TournamentFinishRestart::ONCLICK() {
    if (enabled()) {
        SetEnabled(false);
        // Paid before the video is requested, so the player keeps this gold even if the video
        // gives no reward.
        Gold::Take(transform().position(), TournamentPlayRankController::GetPlayerRankGold());
        MessageQueue::ON(Callback(this, &TournamentFinishRestart::funcRestart), kPayDelay);
    }
    return true;
}

void TournamentFinishRestart::funcRestart(Var, Var) {
    // Once the leaderboard has taken over (continue or bonus pressed meanwhile), the
    // run goes on from there: a replay now would race the board's own stage load.
    if (ViewTournamentLeaderBoard::This) return;
    TessellonEventListener::Ad("TOURNAMENT_RETRY", Callback(this, &TournamentFinishRestart::funcReward));
}

void TournamentFinishRestart::funcReward(Var, Var) {
    // Asked again because the leaderboard can also open while the video is running, after the
    // check in funcRestart has passed.
    if (ViewTournamentLeaderBoard::This) return;
    // Without a game object nothing is restarted, but the result view still closes.
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageRestart(true);
    ViewTournamentFinish::OFF();
}

bool TournamentFinishReward::ONCLICK() {
    if (enabled()) {
        SetEnabled(false);
        TessellonEventListener::Ad("TOURNAMENT_BONUS", Callback(this, &TournamentFinishReward::funcReward));
    }
    return true;
}

void TournamentFinishReward::funcReward(Var, Var) {
    // The rank is read when the video pays out, not at the press, so the ranking panel must still
    // exist then.
    Gold::Take(transform().position(), kBonusTimes * TournamentPlayRankController::GetPlayerRankGold());
    MessageQueue::ON(Callback(this, &TournamentFinishReward::funcContinue), kPayDelay);
}

void TournamentFinishReward::funcContinue(Var, Var) { ToLeaderBoard(); }

REGISTER_COMPONENT(TournamentFinishContinue, ButtonBehaviour);
REGISTER_COMPONENT(TournamentFinishRestart, ButtonBehaviour);
REGISTER_COMPONENT(TournamentFinishReward, ButtonBehaviour);
