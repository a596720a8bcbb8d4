#pragma once
// RectTransform: the transform of a UI element. Placement (anchors, pivot, size)
// comes with the UI canvas; for now it is a transform that says it is a UI rectangle.

#include "platform/scene/Transform.h"

class RectTransform : public Transform {
public:
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
};
