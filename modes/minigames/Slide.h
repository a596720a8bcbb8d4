#pragma once
// The move of the minigame targets that rise and sink or slide in and out: one
// coordinate eased from one end to the other on the shared sine curve, a frame at a
// time, each target keeping its phase in a tagState of ACTION values.

#include "framework/data/tagState.h"
#include "framework/tweens/FadeBehaviour.h"

namespace Minigame {

struct SlideStep {
    float value = 0.0f;   // the coordinate for this frame; exactly `to` once done
    bool done = false;    // the progress has reached 1
};

// Advances `fLerp` by the frame time times `fSpeed` and answers the coordinate
// from + (to - from) x sin(fLerp^fPow x pi/2).
[[nodiscard]] SlideStep Slide(float& fLerp, float fSpeed, float fPow, float from, float to);

[[nodiscard]] inline ACTION ActionOf(const tagState& state) { return static_cast<ACTION>(state.state); }
inline void SetActionOf(tagState& state, ACTION action) { state.state = static_cast<int>(action); }

}  // namespace Minigame
