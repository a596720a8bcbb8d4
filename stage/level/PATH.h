#pragma once
// Resource paths of the game: the framework's, nothing added.

#include "framework/data/PATH_BASE.h"

class PATH : public PATH_BASE {};
