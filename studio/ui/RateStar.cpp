/*
 * Keeps the state last passed to Rate beside the look it sets, so that a caller can read it back.
 */
#include "studio/ui/RateStar.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

// Without an image, Rate still records the state and switches the border.
void RateStar::OnCreated() { image = GetComponent<Image>(); }

void RateStar::OnBegin() {
    if (image) image->color = normalColor;
    if (border) border->SetActive(true);
}

void RateStar::Rate(bool value) {
    if (border) border->SetActive(!value);
    if (image) image->color = value ? rateColor : normalColor;
    isLit = value;
}

REGISTER_COMPONENT(RateStar, Behaviour, FIELD(RateStar, normalColor), FIELD(RateStar, rateColor),
                   FIELD(RateStar, border));
