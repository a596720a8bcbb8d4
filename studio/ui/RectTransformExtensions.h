#pragma once
// Stateless operations on UI rectangles.

class RectTransform;

class RectTransformExtensions {
public:
    // Stretches the rectangle over its parent: anchors 0 to 1, no insets, zero
    // anchored position and depth, unit scale, no rotation.
    static void SetFullScreen(RectTransform* rect);
};
