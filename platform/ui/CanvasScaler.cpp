/*
 * Turns a screen size into a canvas's scale factor by the scaler's mode, falling back to 1 when
 * the reference resolution or the resulting factor is not finite and above zero.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/content/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace {
bool Usable(float value) { return std::isfinite(value) && value > 0.0f; }
}  // namespace

float CanvasScaler::ScaleFactorFor(Vector2 screenPixels) const {
    float factor = 1.0f;
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        factor = scaleFactor;
        break;
    case ScaleMode::ScaleWithScreenSize: {
        if (!Usable(referenceResolution.x) || !Usable(referenceResolution.y)) return 1.0f;
        const float widthRatio = screenPixels.x / referenceResolution.x;
        const float heightRatio = screenPixels.y / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float match = Mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms lets doubling and halving cancel: 1600x300 against 800x600 has
            // ratios 2 and 0.5, logs 1 and -1, so match 0.5 gives 1, where a plain average would
            // give 1.25.
            factor = std::exp2(Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), match));
            break;
        }
        case ScreenMatchMode::Expand:
            // 1600x600 against 800x600 gives 1 here and 2 for Shrink: canvases of 1600x600 and
            // 800x300 units.
            factor = std::min(widthRatio, heightRatio);
            break;
        case ScreenMatchMode::Shrink:
            factor = std::max(widthRatio, heightRatio);
            break;
        }
        break;
    }
    }
    return Usable(factor) ? factor : 1.0f;
}

REGISTER_COMPONENT(CanvasScaler, Behaviour, FIELD(CanvasScaler, uiScaleMode), FIELD(CanvasScaler, scaleFactor),
                   FIELD(CanvasScaler, referenceResolution), FIELD(CanvasScaler, screenMatchMode),
                   FIELD(CanvasScaler, matchWidthOrHeight));
