#pragma once
// Body-part markers on a character's bones, found by class: the head (head hits
// are told by it) and the hips (the body's centre).

#include "framework/components/TransformBehaviour.h"

class HumanoidNode : public TransformBehaviour {
public:
    // World position of the marked bone.
    [[nodiscard]] Vector3 GetPosition() { return Transform()->position(); }
};

class HumanoidHead : public HumanoidNode {};
class HumanoidHips : public HumanoidNode {};
