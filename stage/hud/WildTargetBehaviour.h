#pragma once
// The wild variant's HUD counter of targets.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class WildTargetBehaviour : public Published<WildTargetBehaviour, RectTransformBehaviour> {
public:
    int nTotals = 0;   // targets of the current shooting position

    // Deactivate the widget; Reset also clears its marks.
    static void Inactive();
    static void Reset();
    // Redraws the counter for the live targets.
    void SetTargets(int live) { (void)live; }
};
