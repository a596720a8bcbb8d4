#pragma once
// One shooting position of a multi-position level.

#include "framework/components/TransformBehaviour.h"

class TakeBehaviour : public TransformBehaviour {
public:
    float fActiveSince = 0.0f;   // game time at which the position became playable
};
