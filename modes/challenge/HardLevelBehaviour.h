#pragma once
// The stage controller of a hard level.

#include "stage/level/StageBehaviour.h"

class HardLevelBehaviour : public StageBehaviour {};
