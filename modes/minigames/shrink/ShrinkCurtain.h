#pragma once
// The curtain of a group of gallery targets: it plays its animator's state "Action"
// once, when the last target of its list falls.

#include "platform/scene/Behaviour.h"

#include <vector>

class Animator;

namespace Minigame::Shrink {

class ShrinkTarget;

class ShrinkCurtain : public Behaviour {
public:
    std::vector<Ref<ShrinkTarget>> Targets;   // set in content: the group's targets still standing
    Ref<Animator> m_animator;                 // the animator on or below it, found at creation

    // One of its targets was shot: it leaves the list; the list's last one plays
    // "Action". A null target, or one the list does not hold, changes nothing.
    void OnHit(ShrinkTarget* target);

protected:
    void OnCreated() override;
    // Tells every listed target that this is its curtain.
    void OnBegin() override;
};

}  // namespace Minigame::Shrink
