#pragma once
// The HUD's reload indicator: a ring or bar that fills from empty each time it is
// shown, over the wild balance's reload time (one second without that controller),
// and goes away half a second after it is full.

#include "framework/components/RectTransformBehaviour.h"

class Image;

class ReloadBehaviour : public RectTransformBehaviour {
public:
    // Seconds the full indicator stays before it is hidden.
    static constexpr float kHideDelay = 0.5f;

    Ref<Image> m_fillAmount;   // the filling image, set in content

protected:
    void OnActivated() override;
    void Tick() override;
};
