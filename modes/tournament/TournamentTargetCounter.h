#pragma once
// The tournament's counter of the player's hits.

#include "framework/components/RectTransformBehaviour.h"

class TournamentTargetCounter : public RectTransformBehaviour {
public:
    static inline Ref<TournamentTargetCounter> This;
    int nCount = 0;

    // Counts a hit of the player's, when the counter exists.
    static void OnHit();

    void OnCreated() override;
    void OnDestroyed() override;
};
