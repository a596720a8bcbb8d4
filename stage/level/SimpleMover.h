#pragma once
// A looping mover of the scenery: it slides along its own forward axis a fixed
// distance every frame, scales along a curve over the loop, and jumps back to its
// start when the loop (its base length plus a random extra) is over.

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class Transform;

class SimpleMover : public Behaviour {
public:
    Vector3 forward{0.0f, 0.0f, 1.0f};   // direction of travel in the object's own axes
    AnimationCurve curve;                // scale over one loop (input 0 to 1)
    float MoveTime = 10.0f;              // base length of a loop, seconds
    float speed = 0.07f;                 // distance moved per frame
    float RandomFactorScale = 0.0f;      // upper bound of the random extra loop length
    float rnd = 0.0f;                    // the extra loop length, drawn before the first frame
    Ref<::Transform> trans;
    Vector3 startPos{0.0f};              // the world position before the first frame
    float curTime = 0.0f;                // time into the current loop

protected:
    void OnBegin() override;

private:
    void Tick() override;
};
