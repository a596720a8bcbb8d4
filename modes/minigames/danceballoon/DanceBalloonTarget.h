#pragma once
// A dancing balloon that cannot be destroyed: every hit scores its points again,
// knocks it back along the depth and back, flashes its colour, plays its hit
// animation and floats a score popup.

#include "stage/targets/TargetBehaviour.h"

class DanceBalloonHitBack;

class DanceBalloonTarget : public TargetBehaviour {
public:
    Ref<DanceBalloonHitBack> hitback;   // set in content; may be empty
    // How far a hit pushes the balloon along world +z before it comes back, metres.
    // (Pushed ten kilometres, as the knock-back once was, the balloon vanished at the
    // middle of every push whatever the tween's speed.)
    float fHitBackDistance = 2.0f;

    using TargetBehaviour::OnHit;
    bool OnHit(RaycastHit hit) override;
};
