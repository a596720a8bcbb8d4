#pragma once
// The camp's player controller, on the object of the character the player walks.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class CampPlayerController : public Published<CampPlayerController, TransformBehaviour> {
public:
    [[nodiscard]] static CampPlayerController* Get() { return This.Get(); }
    // Rebuilds the character's body from the stored skin.
    void OnChange() {}
};
