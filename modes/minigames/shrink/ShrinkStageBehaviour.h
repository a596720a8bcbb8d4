#pragma once
// The stage controller of the shooting gallery: it keeps the gallery's targets (those
// below it active at its creation) and is won once none of them is alive.

#include "modes/minigames/MinigameStageBehaviour.h"

#include <vector>

namespace Minigame::Shrink {

class ShrinkTarget;

class ShrinkStageBehaviour : public MinigameStageBehaviour {
public:
    // The gallery's targets; a target activated later does not count.
    std::vector<Ref<ShrinkTarget>> Targets;

    void OnCreated() override;
    [[nodiscard]] bool IsSuccess() override;
    // Runs the clear check when the gallery is cleared; for scene events. (The shot
    // calls the stage's hit hook only on humans, which a gallery has none of.)
    void OnHit() override;
};

}  // namespace Minigame::Shrink
