#pragma once
// Shadow: draws a copy of its object's graphic offset by `effectDistance` in the
// effect colour, under the graphic. Outline is a shadow drawn at the four diagonal
// offsets, so a look-up of shadows finds outlines too.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class Shadow : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};   // canvas units
    bool useGraphicAlpha = true;           // the copy's alpha follows the graphic's
};

class Outline : public Shadow {};
