#pragma once
// A minigame target with nothing of its own: shot like any target.

#include "stage/targets/TargetBehaviour.h"

class CrossTarget : public TargetBehaviour {};
