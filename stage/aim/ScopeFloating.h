#pragma once
// The scope's recoil after a shot; it removes itself once played.

#include "platform/scene/Behaviour.h"

class ScopeFloating : public Behaviour {
protected:
    void Tick() override;
};
