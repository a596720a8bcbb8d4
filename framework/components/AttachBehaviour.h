#pragma once
// Keeps its object at a target's position after every frame, optionally at the
// offset it had from the target on its first frame.

#include "framework/components/TransformBehaviour.h"

class AttachBehaviour : public TransformBehaviour {
public:
    Ref<::Transform> target;        // set in content; without one the object stays put
    bool allowAddPosition = false;  // keep the offset of the first frame

protected:
    void OnBegin() override;
    void LateTick() override;

private:
    Vector3 vAdd{0.0f};   // own world position minus the target's, on the first frame
};
