#pragma once
// The publisher SDK's cross-promotion object: a scene object the SDK fills with its
// own advertising; the game only switches it on and off, which the SDK records.

#include "platform/scene/Behaviour.h"

class CrossPromotion : public Behaviour {
protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
