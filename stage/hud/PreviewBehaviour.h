#pragma once
// The HUD image that shows the live render of the target to find (boss levels and
// challenges). Each level start tucks it below its place; it slides back when play
// starts.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"
#include "platform/core/Geometry.h"

class RawImage;
class RenderTexture;
class TranslateBehaviour;

class PreviewBehaviour : public Published<PreviewBehaviour, RectTransformBehaviour> {
public:
    // How far below its place the picture is tucked, canvas units, and how long a
    // slide takes, seconds.
    static constexpr float kTuckDistance = 250.0f;
    static constexpr float kSlideTime = 0.35f;

    Ref<RawImage> m_image;              // the first raw image in the object or its children when not set
    Color defaultColor{0.0f, 0.0f, 0.0f, 0.0f};   // the image's colour at creation: the render's background
    Vector2 vDefault{0.0f};             // the anchored position in the layout
    Ref<TranslateBehaviour> m_translate;   // the position tween in the object or its children
    bool isStart = false;               // vDefault has been taken

    // Once while the transform is not cached: publishes the widget, finds the image
    // and the tween and keeps the image's colour.
    void OnCreated() override;

    // Tucks the picture below its place, over a slide or at once (which stops a
    // running slide). Nothing without a widget.
    static void In(bool smooth = true);
    // Slides the picture back to its place. Nothing without a widget.
    static void Out();
    // The rectangle's size in canvas units: the render texture's size.
    [[nodiscard]] float Width();
    [[nodiscard]] float Height();
    // Shows a render; nothing for a null texture or without an image.
    void Set(RenderTexture* texture);
    // The image; runs the set-up first when it has not run.
    [[nodiscard]] RawImage* Image();
    [[nodiscard]] Color GetDefaultColor() const { return defaultColor; }

protected:
    void OnBegin() override;

private:
    // Takes the layout position once.
    void TakeDefault();
    void MoveTo(Vector2 position, bool smooth);
};
