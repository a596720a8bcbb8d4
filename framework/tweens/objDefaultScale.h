#pragma once
// Holds an object's rest scale, recorded at creation, for the pop tween to return to.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class objDefaultScale : public Behaviour {
public:
    Vector3 vDefault{1.0f};
    [[nodiscard]] Vector3 GetDefaultScale() const { return vDefault; }

protected:
    void OnCreated() override;
};
