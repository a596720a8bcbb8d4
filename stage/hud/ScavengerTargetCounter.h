#pragma once
// The scavenger levels' counter of live targets over the level's total.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class ScavengerTargetCounter : public Published<ScavengerTargetCounter, RectTransformBehaviour> {
public:
    int nTotals = 0;
};
