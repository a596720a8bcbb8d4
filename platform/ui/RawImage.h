#pragma once
// RawImage: a graphic that draws a texture (a downloaded picture, a render target)
// over its rectangle.

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

class Texture;

class RawImage : public Graphic {
public:
    Ref<Texture> texture;                  // may be empty
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};   // the part of the texture shown, in 0..1
};
