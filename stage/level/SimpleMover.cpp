/*
 * Moves, scales and restarts a scenery object frame by frame, timed by curTime.
 */
#include "stage/level/SimpleMover.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

void SimpleMover::OnBegin() {
    trans = &transform();
    startPos = trans->position();
    // Drawn once, so the loop length stays the same across restarts.
    rnd = LibraryBase::Random(0.0f, RandomFactorScale);
}

void SimpleMover::Tick() {
    ::Transform* own = trans.Get();
    if (!own) return;
    curTime += Time::deltaTime;
    // With MoveTime 10 and rnd 2 the loop lasts 12 seconds, and at 6 the curve is read at 0.5.
    const float loop = rnd + MoveTime;
    // A loop of no length holds the curve's start instead of dividing by zero.
    own->localScale = Vector3(curve.Evaluate(LibraryBase::Divide(curTime, loop)));
    own->Translate(speed * forward);
    if (curTime > loop) {
        own->SetPosition(startPos);
        // Time past the loop's end is dropped, not carried over.
        curTime = 0.0f;
    }
}

REGISTER_COMPONENT(SimpleMover, Behaviour, FIELD(SimpleMover, forward), FIELD(SimpleMover, curve), FIELD(SimpleMover, MoveTime),
                   FIELD(SimpleMover, speed), FIELD(SimpleMover, RandomFactorScale));
