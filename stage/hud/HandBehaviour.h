#pragma once
// The tutorial hand pointer shown over the screen; the latest one is published.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class HandBehaviour : public Published<HandBehaviour, RectTransformBehaviour> {
public:
    [[nodiscard]] static HandBehaviour* Get() { return This.Get(); }
    // Removes the pointer (destroys its object).
    void Release();
};
