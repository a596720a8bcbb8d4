#include "stage/level/Stage.h"

void Stage::Initialize() {}
