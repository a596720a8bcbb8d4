#pragma once
// The recoil after a counted shot, added to the raw camera's object: the camera kicks
// up by one degree and settles back within a third of a second (with the defaults the
// kick peaks after 1/12 s), ends exactly at its pose before the shot and removes itself.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"

class ScopeFloating : public TransformBehaviour {
public:
    Quaternion vStart{1.0f, 0.0f, 0.0f, 0.0f};   // the local rotation at the start
    Quaternion vEnd{1.0f, 0.0f, 0.0f, 0.0f};     // the kicked rotation: one degree less pitch
    float fLerp = 0.0f;
    float fSpeed = 3.0f;   // progress per second
    float fPow = 0.5f;     // exponent of the progress curve
    float delay = 0.0f;    // seconds before the kick

protected:
    void OnBegin() override;
    void Tick() override;
};
