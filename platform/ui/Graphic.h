#pragma once
// Graphic: the base of the UI elements that draw (Image, RawImage, Text). It draws
// while enabled on an active object below a canvas, in hierarchy order (later
// siblings and children over earlier ones), and catches the pointer where its
// rectangle is when `raycastTarget` is set.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class Canvas;
class Material;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<Material> material;      // null: the default UI material
    bool raycastTarget = true;   // catches the pointer (also when fully transparent)

    // The nearest enabled canvas at or above the object; null outside any canvas.
    [[nodiscard]] Canvas* canvas() const;
    [[nodiscard]] RectTransform* rectTransform() const;
    // `material`, or the default UI material when it is empty.
    [[nodiscard]] Material& materialForRendering() const;
    // The material every graphic without its own draws with ("Default UI Material"),
    // one per run.
    static Material& defaultGraphicMaterial();

    // The colour the element is drawn with: `color`, tinted by its selectable's
    // state, with the alpha of the canvas groups above it.
    [[nodiscard]] Color DrawColor() const;
    // Set by a Selectable whose target graphic this is; white otherwise.
    Color stateTint{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    Graphic() = default;
};
