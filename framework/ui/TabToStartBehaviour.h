#pragma once
// The blinking "tap to start" prompt: hidden one second, shown the next, and gone
// at the first press.

#include "framework/components/RectTransformBehaviour.h"

#include <vector>

class Graphic;

class TabToStartBehaviour : public RectTransformBehaviour {
public:
    static inline Ref<TabToStartBehaviour> This;
    std::vector<Ref<Graphic>> Graphics;

    void OnCreated() override;
    void OnDestroyed() override;
    // Activates the prompt's object when it exists.
    static void Active();
    [[nodiscard]] static bool Is();

protected:
    void Tick() override;
};
