#include "framework/app/StageBase.h"

int StageBase::GetStageCount() { return 0; }
std::string StageBase::GetStageSceneName(int) { return {}; }
