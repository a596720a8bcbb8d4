/*
 * Keeps the fill amount in range, sizes the element to its sprite, and registers the fields.
 * Content sets fillAmount through SetFillAmount, so loaded values are clamped too.
 */
#include "platform/ui/Image.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

void Image::SetFillAmount(float value) { fill = value >= 0.0f ? (value <= 1.0f ? value : 1.0f) : 0.0f; }

void Image::SetNativeSize() {
    RectTransform* area = rectTransform();
    const Sprite* shown = sprite.Get();
    if (!area || !shown) return;
    // Goes through the anchors, so a 64-wide sprite stretched across a 200-wide parent gets a
    // sizeDelta of -136.
    area->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, shown->rect.width);
    area->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, shown->rect.height);
}

// "type" names the component in content, so the image type is "imageType" there.
REGISTER_COMPONENT(Image, Graphic, FIELD(Image, sprite), Field("imageType", &Image::type), FIELD(Image, fillMethod),
                   FIELD(Image, fillOrigin), FIELD(Image, fillClockwise), FIELD(Image, preserveAspect),
                   Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount));
