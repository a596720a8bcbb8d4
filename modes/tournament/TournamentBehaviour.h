#pragma once
// The stage controller of a tournament: a 60-second match in which the player and
// computer contestants race to kill the scene's humans.
//
// Loading (status panel and loading view; no aim, contestants wait) → playing, once
// the intro object is destroyed (tournament panel with the countdown, ranking and
// target counter) → ending, when the last target dies ("TournamentEnd" after 0.5 s,
// the result view 2.5 s later; "Tournament.Save" deleted) → the result view. When the
// countdown runs out first it opens the result view itself, with no notice.

#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"
#include "stage/level/StageBehaviour.h"

class TournamentPlayerBehaviour;

class TournamentBehaviour : public StageBehaviour {
public:
    // The shop picked a skin: the player's contestant wears it at once.
    void OnCharacterChange();

    void OnCreated() override;
    void OnBegin() override;
    [[nodiscard]] bool IsSuccess() override;
    void OnStart(bool PlayerInactive = true) override;
    void OnAiming(bool shootStart) override;
    void OnPlayerActive() override;
    [[nodiscard]] bool AllowHint() override { return false; }
    // Starts the end sequence once and answers false: a tournament never opens the
    // level-end reward view.
    bool OnClear() override;
    [[nodiscard]] bool AllowAim() override { return isStart; }

    void funcTournamentEnd(Var wParam = {}, Var lParam = {});
    void funcFinish(Var wParam = {}, Var lParam = {});

    [[nodiscard]] bool IsClear() const { return isClear; }
    [[nodiscard]] TournamentPlayerBehaviour* PlayerRig() const { return m_playerbehaviour.Get(); }

private:
    Ref<TournamentPlayerBehaviour> m_playerbehaviour;   // the player's rifle rig
    bool isClear = false;                                // the end sequence has started
};

// The intro of a tournament: its destruction starts the match.
class TournamentAutoStart : public Behaviour {
public:
    void OnDestroyed() override;
};

// The loading view shown before the match ("TournamentLoading").
class ViewTournamentLoading : public ViewBehaviour {
public:
    static void ON();
};
