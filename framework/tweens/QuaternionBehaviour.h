#pragma once
// Tweens the local rotation on scaled frame time and lands exactly on the end; no
// callback. Its creation step switches it off until `ON`.

#include "framework/components/TransformBehaviour.h"

class QuaternionBehaviour : public TransformBehaviour {
public:
    Quaternion vStart = Rotation::Identity();
    Quaternion vEnd = Rotation::Identity();
    float fLerp = 0.0f;
    float fSpeed = 1.0f;   // progress per second
    float fPow = 2.0f;

    void OnCreated() override;
    // Turns from the current rotation; a positive time (seconds) sets the speed,
    // otherwise the speed stays (0 included).
    void ON(Quaternion rotation, float time = -1.0f);
    void Enable(bool enable = true);

protected:
    void Tick() override;
};
