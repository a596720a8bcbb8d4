/*
 * The first clear sets isClear and queues funcFinish, which reports the completion and opens the
 * result view. A later clear stops at isClear, so the end sequence is not queued a second time.
 */
#include "modes/tournament/TournamentBehaviour.h"

#include "framework/messages/MessageQueue.h"
#include "framework/services/Analytics.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stage/hud/InterfaceEventListener.h"

namespace {
constexpr float kFinishDelay = 3.0f;   // seconds from the clear to the result view
}  // namespace

// The level counts as won from the clear on, already during the 3 s before the result view opens.
bool TournamentBehaviour::IsSuccess() { return isClear || StageBehaviour::IsSuccess(); }

bool TournamentBehaviour::OnClear() {
    if (isClear) return false;
    MessageQueue::ON(Callback(this, &TournamentBehaviour::funcFinish), kFinishDelay);
    InterfaceEventListener::SnipeScope(false);
    PlayerPrefs::DeleteKey("Tournament.Save");
    isClear = true;
    return false;
}

void TournamentBehaviour::funcFinish(Var, Var) {
    Analytics::Event(ANALYTICS_EVENT::COMPLETE);
    InterfaceEventListener::Tournament(false);
    ViewTournamentFinish::ON();
}

REGISTER_COMPONENT(TournamentBehaviour, StageBehaviour);
