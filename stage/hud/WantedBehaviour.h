#pragma once
// The boss-level poster of the target to find.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class WantedBehaviour : public Published<WantedBehaviour, RectTransformBehaviour> {
public:
    // Whether the poster is shown.
    [[nodiscard]] static bool Is() { return This && This->gameObject().activeInHierarchy(); }
};
