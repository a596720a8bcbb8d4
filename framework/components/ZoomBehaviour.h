#pragma once
// Tweens the distance of the first camera below it along its local depth axis (the
// camera's local z is minus the distance).

#include "framework/components/CameraTweenBehaviour.h"

class Transform;

class ZoomBehaviour : public CameraTweenBehaviour {
public:
    Ref<Transform> rawcamera_transform;   // the first camera's transform
    float fDefault = 0.0f;                // the distance before the first frame

    // False when the distance already is `value`. time 0 sets it at once (raising
    // onChange); otherwise tweens from the current distance, a positive time setting
    // the speed, a negative one keeping it; pow 0 or more replaces the power (0 is
    // linear).
    bool ON(float value, float time = -1.0f, float pow = 0.0f);
    // Minus the first camera's local z; 0 without a camera.
    [[nodiscard]] float Get() const override;
    // The first camera keeps its local x and y and gets z = -value.
    void Set(float value) override;
    [[nodiscard]] float GetDefault() const { return fDefault; }

protected:
    void OnCreated() override;
    void OnBegin() override { fDefault = Get(); }
};
