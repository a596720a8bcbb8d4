#pragma once
// Moves and resizes a HUD element for the screen's shape: it applies the values set
// for the first aspect class that holds (standard, then galaxy, galaxy tab, iPad) at
// its creation and again on its first frame, then rests. A zero value keeps what the
// element has.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class RectTransform;

class RectTransformByResolution2 : public Behaviour {
public:
    Ref<RectTransform> rectTrans;
    // Per aspect class: anchored position, uniform scale, size, left/right and
    // top/bottom insets.
    Vector2 posStandard{}, posGalaxy{}, posGalaxyTab{}, posIpad{};
    float scaleStandard = 0, scaleGalaxy = 0, scaleGalaxyTab = 0, scaleIpad = 0;
    Vector2 sizeStandard{}, sizeGalaxy{}, sizeGalaxyTab{}, sizeIpad{};
    Vector2 offsetHorizontalStandard{}, offsetHorizontalGalaxy{}, offsetHorizontalGalaxyTab{}, offsetHorizontalIpad{};
    Vector2 offsetVerticalStandard{}, offsetVerticalGalaxy{}, offsetVerticalGalaxyTab{}, offsetVerticalIpad{};
    bool initialized = false;

    void OnCreated() override;
    void Init();
    void ChangePositionAndScale(Vector2 pos, float scale, Vector2 size, Vector2 offsetHorizontal, Vector2 offsetVertical);

protected:
    void OnBegin() override;
};
