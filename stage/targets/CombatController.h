#pragma once
// The combat variant's controller of the enemies' fire.

#include "platform/core/Math.h"

class CombatController {
public:
    // Where the player's shot landed.
    static void OnHit(Vector3 point) { (void)point; }
};
