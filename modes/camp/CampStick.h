#pragma once
// A pay marker lying on the ground at an unbuilt camp structure: the structure's
// picture, the currency icon, the cost still to pay and a fill that eases toward
// `value` (the part paid, or a video marker's stand time).

#include "framework/components/RectTransformBehaviour.h"

class Image;
class Text;

class CampStick : public RectTransformBehaviour {
public:
    Ref<Image> m_image;         // the structure's picture
    Ref<Image> m_icon;          // the currency icon
    Ref<Text> m_cost;           // the cost still to pay
    Ref<Image> m_fillAmount;    // the progress fill
    float value = 0.0f;         // where the fill eases to

    // The fill shown now (0 without a fill image).
    [[nodiscard]] float Fill() const;
    // Sets the fill at once, without easing.
    void SetFill(float fill);

protected:
    void Tick() override;
};
