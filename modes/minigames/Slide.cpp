/*
 * Advances a phase owned by the caller and turns it into an eased coordinate.
 */
#include "modes/minigames/Slide.h"

#include "framework/tweens/Easing.h"
#include "platform/loop/Time.h"

namespace Minigame {

SlideStep Slide(float& fLerp, float fSpeed, float fPow, float from, float to) {
    fLerp += Time::deltaTime * fSpeed;
    // A long frame may carry fLerp from 0.95 to 1.05; answering `to` itself lands exactly on the
    // end.
    if (fLerp >= 1.0f) return {.value = to, .done = true};
    return {.value = Easing::Apply(from, to, fLerp, fPow), .done = false};
}

}  // namespace Minigame
