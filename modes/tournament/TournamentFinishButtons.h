#pragma once
// The result view's three buttons. Each acts once: its own enabled flag is the
// latch, and a pressed button stays disabled for the rest of the view's life, also
// when its video was not shown. Every click answers handled.
//   TournamentFinishContinue  50 gold, then the leaderboard 2 s later
//   TournamentFinishRestart   the rank's gold at once, then a video whose reward
//                             plays the tournament again
//   TournamentFinishReward    a video whose reward pays three times the rank's gold,
//                             then the leaderboard 2 s later

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class TournamentFinishContinue : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // Opens the leaderboard and hides the result view; parameters ignored.
    void funcContinue(Var wParam, Var lParam);
};

class TournamentFinishRestart : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // Asks for the retry video; parameters ignored.
    void funcRestart(Var wParam, Var lParam);
    // The video's reward: the tournament again, the view and podium closed.
    void funcReward(Var wParam, Var lParam);
};

class TournamentFinishReward : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // The video's reward: the bonus gold, then the leaderboard.
    void funcReward(Var wParam, Var lParam);
    void funcContinue(Var wParam, Var lParam);
};
