#include "meta/missions/DailyMission.h"

void DailyMission::OnAfterSceneLoadRuntimeMethod() {}

void DailyMission::Complete(DAILY_MISSION) {}
void DailyMission::Reset() {}
