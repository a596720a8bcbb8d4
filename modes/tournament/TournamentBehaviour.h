#pragma once
// The stage controller of a tournament level.

#include "stage/level/StageBehaviour.h"

class TournamentBehaviour : public StageBehaviour {};
