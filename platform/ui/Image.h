#pragma once
// Image: a graphic that draws a sprite (or a plain rectangle of its colour). A
// Filled image shows the part `fillAmount` of its area, grown as `fillMethod` says.

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Ref<Sprite> sprite;    // may be empty
    Type type = Type::Simple;   // content key "imageType"
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;    // the edge or corner the fill grows from, by the fill method's numbering
    bool fillClockwise = true;
    bool preserveAspect = false;

    [[nodiscard]] float fillAmount() const { return fill; }
    // Clamped to 0..1; a value that is not a number reads as 0.
    void SetFillAmount(float value);
    // Sizes the rectangle to the sprite's area in pixels (nothing without a sprite).
    void SetNativeSize();

private:
    float fill = 1.0f;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr EnumName<Image::Type> values[] = {
        {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"}, {Image::Type::Tiled, "Tiled"},
        {Image::Type::Filled, "Filled"}};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr EnumName<Image::FillMethod> values[] = {
        {Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Vertical, "Vertical"},
        {Image::FillMethod::Radial90, "Radial90"}, {Image::FillMethod::Radial180, "Radial180"},
        {Image::FillMethod::Radial360, "Radial360"}};
};
