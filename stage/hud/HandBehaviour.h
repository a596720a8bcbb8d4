#pragma once
// The tutorial hand pointer shown over the screen.

#include "platform/scene/Behaviour.h"

class HandBehaviour : public Behaviour {
public:
    static inline Ref<HandBehaviour> This;
    // Removes the pointer (destroys its object).
    void Release();

protected:
    void OnCreated() override { This = this; }
    void OnDestroyed() override;
};
