#pragma once
// Plays a set of UI animations backwards, or stops them by switching their objects
// off and on (which restarts those that run on activation).

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class UIAnimation;

class UIAnimationReverser : public Behaviour {
public:
    std::vector<Ref<UIAnimation>> animations;   // entries may be empty

    void StartAnimation();
    void StopAnimation();
};
