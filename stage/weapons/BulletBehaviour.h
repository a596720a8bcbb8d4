#pragma once
// The slow-motion bullet of the final shot. It rests from its creation until ON,
// then flies to its target on an eased curve, carrying the bullet camera; two
// seconds after it arrives the level-end reward view opens. The bullet stays where
// it arrived until its scene goes.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"

class CameraBehaviour;

class BulletBehaviour : public Published<BulletBehaviour, TransformBehaviour> {
public:
    Ref<CameraBehaviour> m_camera;   // the first camera rig below the bullet, found at creation
    Vector3 vStart{};                // world start of the flight
    Vector3 vEnd{};                  // world end of the flight
    float fLerp = 0.0f;              // progress, 0 to 1
    float fSpeed = 1.0f;             // progress per second (1 / transit)
    float fPow = 1.5f;               // power of the easing curve

    void OnCreated() override;
    // Switches the component only when its state differs.
    void Enable(bool enable = true);
    // Starts the flight from where the bullet is to `position`, taking `transit`
    // seconds; a transit of 0 or less arrives at the next step.
    void ON(Vector3 position, float transit = 1.0f);

    // The bullet camera; none without a bullet.
    [[nodiscard]] static CameraBehaviour* Camera();
    // Whether a bullet exists.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

protected:
    void Tick() override;
};
