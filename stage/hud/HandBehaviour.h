#pragma once
// The tutorial hand pointer shown over the screen.

#include "framework/components/SceneInstance.h"
#include "platform/scene/Behaviour.h"

class HandBehaviour : public Published<HandBehaviour, Behaviour> {
public:
    // Removes the pointer (destroys its object).
    void Release();
};
