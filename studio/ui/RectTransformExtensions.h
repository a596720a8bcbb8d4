#pragma once
// Stateless operations on UI rectangles.

class RectTransform;

class RectTransformExtensions {
public:
    // Stretches the rectangle over its parent: anchors 0 to 1, no insets, zero
    // anchored position and depth, unit scale, no rotation.
    static void SetFullScreen(RectTransform* rect);
    // Insets: Left and Bottom set the lower-left offset's x or y; Right and Top set
    // the upper-right offset's x or y to minus the value. Each returns the rectangle.
    static RectTransform* Left(RectTransform* rect, float x);
    static RectTransform* Right(RectTransform* rect, float x);
    static RectTransform* Top(RectTransform* rect, float y);
    static RectTransform* Bottom(RectTransform* rect, float y);
};
