#include "meta/missions/DailyMission.h"

void DailyMission::OnAfterSceneLoadRuntimeMethod() {}
