#pragma once
// The HUD's shot-praise text ("Great!"): it follows a point of the world, one unit
// above it, for a second and then hides.

#include "stage/hud/TextBehaviour.h"

#include "platform/core/Geometry.h"

class ShootAlert : public TextBehaviour {
public:
    // How long the text stays after Set, seconds, and how far above the point it floats.
    static constexpr float kShowTime = 1.0f;
    static constexpr float kLift = 1.0f;

    Vector2 alertDefaultPosition{0.0f};   // the anchored position at the first frame
    Vector3 vWorldPosition{0.0f};         // the followed world point
    float delay = 0.0f;                   // seconds left on screen

    using TextBehaviour::Set;
    // Follows the world point from now on, for a second.
    void Set(Vector3 worldPosition);
    // Back at the default place; stops following.
    void AlertPositionReset();

protected:
    void OnBegin() override;
    void Tick() override;
};
