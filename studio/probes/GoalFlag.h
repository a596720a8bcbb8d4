#pragma once
// A goal-flag prop of blocks and pillars with rigid bodies: Init freezes them in
// their start poses, Touch blows them apart from just behind the flag.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class Rigidbody;
class Transform;

class GoalFlag : public Behaviour {
public:
    Ref<Transform> blockParent;           // its descendants are the blocks
    std::vector<Ref<Rigidbody>> pillars;

    void Init();
    void Touch();
    // Freezes, waits three seconds of game time and blows the flag apart.
    ::Routine TestRoutine();

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Rigidbody>> blocks;   // found at creation
    std::vector<Vector3> blockInitPositions;
    std::vector<Vector3> pillarInitPositions;
};
