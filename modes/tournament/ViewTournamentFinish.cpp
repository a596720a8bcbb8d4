#include "modes/tournament/ViewTournamentFinish.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
bool isOpen = false;
const bool reset [[maybe_unused]] = RunReset::Register([] { isOpen = false; });
}  // namespace

void ViewTournamentFinish::ON() {
    if (Is()) return;
    isOpen = true;
    MessageQueue::ON(Callback(&ViewTournamentFinish::funcClose), 3.0f);
}

void ViewTournamentFinish::OFF() {
    isOpen = false;
    if (ViewTournamentFinish* view = This.Get()) view->Release();
}

bool ViewTournamentFinish::Is() { return isOpen || static_cast<bool>(This); }

void ViewTournamentFinish::funcClose(Var, Var) {
    if (!isOpen) return;
    if (GameBehaviour::tournamentIndex >= 0) {
        PlayerPrefs::SetInt("Tournament.Index", PlayerPrefs::GetInt("Tournament.Index", 0) + 1);
        PlayerPrefs::SetInt("Tournament.Save", -1);
        GameBehaviour::tournamentIndex = -1;
    }
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageLoad();
}

REGISTER_COMPONENT(ViewTournamentFinish, ViewBehaviour);
