#pragma once
// Moves, scales, resizes and insets its UI rectangle once, at creation, with the
// values set for the device's aspect class; a zero value keeps what the element has.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class RectTransform;

class RectTransformByResolution : public Behaviour {
public:
    Vector2 posStandard{}, posGalaxy{}, posGalaxyTab{}, posIpad{};
    float scaleStandard = 0.0f, scaleGalaxy = 0.0f, scaleGalaxyTab = 0.0f, scaleIpad = 0.0f;
    Vector2 sizeStandard{}, sizeGalaxy{}, sizeGalaxyTab{}, sizeIpad{};
    // x: left inset, y: right inset.
    Vector2 offsetHorizontalStandard{}, offsetHorizontalGalaxy{}, offsetHorizontalGalaxyTab{}, offsetHorizontalIpad{};
    // x: top inset, y: bottom inset.
    Vector2 offsetVerticalStandard{}, offsetVerticalGalaxy{}, offsetVerticalGalaxyTab{}, offsetVerticalIpad{};

    // Applies the aspect class's values; does its work only the first time.
    void Init();
    // Nothing without a UI rectangle.
    void ChangePositionAndScale(Vector2 pos, float scale, Vector2 size, Vector2 offsetHorizontal,
                                Vector2 offsetVertical);

protected:
    void OnCreated() override;

private:
    Ref<RectTransform> rectTransform;
    bool initialized = false;
};
