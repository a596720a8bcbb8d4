#pragma once
// Gives its object's UI graphic its own copy of its material at creation, then
// removes itself, so tints and fades touch only this object.

#include "platform/scene/Behaviour.h"

class MaterialInstance : public Behaviour {
protected:
    void OnCreated() override;
};
