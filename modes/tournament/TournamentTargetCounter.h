#pragma once
// The tournament's counter of the player's hits.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class TournamentTargetCounter : public Published<TournamentTargetCounter, RectTransformBehaviour> {
public:
    int nCount = 0;

    // Counts a hit of the player's, when the counter exists.
    static void OnHit();

};
