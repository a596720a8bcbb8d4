#pragma once
// The HUD image that shows the render of the current target.

#include "framework/components/RectTransformBehaviour.h"
#include "platform/core/Geometry.h"

class RawImage;
class RenderTexture;

class PreviewBehaviour : public RectTransformBehaviour {
public:
    Color defaultColor{0.0f, 0.0f, 0.0f, 0.0f};   // the preview's background
    Ref<RawImage> m_image;

    // Moves the HUD's preview widget to its shown place.
    static void In(bool smooth = true);
    // Moves it back out of view.
    static void Out() {}
    // The widget's size in pixels.
    [[nodiscard]] float Width();
    [[nodiscard]] float Height();
    // Shows a render.
    void Set(RenderTexture* texture);
    [[nodiscard]] RawImage* Image() const { return m_image.Get(); }
};
