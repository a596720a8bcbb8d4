#pragma once
// Lets a timeline drive the stage controller's rounds: the commands "NextRound"
// (the next registered human's round begins: it becomes the current human and its
// preview copy is made) and "AllCharacterInactive" (every registered human is put
// away). Content puts it on the object of a timeline that opens a round-based level,
// such as the boss poster; the commands reach it through markers of a track bound to
// it, or of an unbound track of its own director.

#include "stage/powerups/TimelineBehaviour.h"

class RoundSignal : public TimelineBehaviour {
public:
    bool OnEvent(const std::string& eventId) override;
};
