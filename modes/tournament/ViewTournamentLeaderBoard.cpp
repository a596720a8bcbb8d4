#include "modes/tournament/ViewTournamentLeaderBoard.h"

#include "platform/content/ComponentRegistry.h"

void ViewTournamentLeaderBoard::Close() {
    if (ViewTournamentLeaderBoard* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewTournamentLeaderBoard, ViewBehaviour);
