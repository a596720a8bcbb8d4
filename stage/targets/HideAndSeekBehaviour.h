#pragma once
// A hiding spot on a human, with the group of look-alike humans that may stand
// in for it at other spots.

#include "framework/components/TransformBehaviour.h"

#include <vector>

class HumanBehaviour;

class HideAndSeekBehaviour : public TransformBehaviour {
public:
    std::vector<Ref<HumanBehaviour>> HideSeekGroup;   // the look-alikes, this spot's own human included
    Ref<HumanBehaviour> m_humanbehaviour;             // the human of this spot, found at creation

    void OnCreated() override;
    // Sends the human to another spot; the human that runs there, or null when none does.
    virtual HumanBehaviour* ON(bool useDupulication, bool isHit);
};
