#include "modes/tournament/ViewTournamentFinish.h"

#include "platform/content/ComponentRegistry.h"

void ViewTournamentFinish::OFF() {
    if (ViewTournamentFinish* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewTournamentFinish, ViewBehaviour);
