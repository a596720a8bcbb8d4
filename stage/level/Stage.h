#pragma once
// The game's level table: fills the level sets once per run.

#include "framework/app/StageBase.h"

class Stage : public StageBase {
public:
    // Fills the level sets; does nothing once they are filled.
    static void Initialize();
};
