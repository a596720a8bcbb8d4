#pragma once
// CanvasScaler: how many screen pixels one canvas unit covers on the root canvas
// of its object. With ScaleWithScreenSize the canvas keeps the reference
// resolution's proportions: the factor blends, in log space, the width ratio
// (match 0) and the height ratio (match 1), or takes the smaller (Expand) or
// larger (Shrink) of the two.

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                        // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};     // ScaleWithScreenSize, pixels
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;                 // 0 width .. 1 height

    // The factor for a screen of that size; 1 where the settings give nothing usable.
    [[nodiscard]] float ScaleFactorFor(Vector2 screenPixels) const;
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static constexpr EnumName<CanvasScaler::ScaleMode> values[] = {
        {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

template <>
struct EnumNames<CanvasScaler::ScreenMatchMode> {
    static constexpr EnumName<CanvasScaler::ScreenMatchMode> values[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {CanvasScaler::ScreenMatchMode::Expand, "Expand"}, {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}};
};
