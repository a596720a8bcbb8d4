#pragma once
// A seat of a Ferris wheel: after every frame it turns against its wheel, so it keeps
// hanging straight down while the wheel turns.

#include "platform/scene/Behaviour.h"

class FerrisWheel_SeatsPos : public Behaviour {
private:
    void LateTick() override;
};
