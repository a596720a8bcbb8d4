#pragma once
// Sets the fill amount of an image (progress bars, countdowns).

#include "framework/components/RectTransformBehaviour.h"

class Image;

class FillAmountBehaviour : public RectTransformBehaviour {
public:
    // Set in content; when empty at creation, the first image among the active
    // objects of the subtree.
    Ref<Image> m_fillAmount;

    void OnCreated() override;
    // 0 empty, 1 full (the image clamps); nothing without an image.
    void Set(float value);
};
