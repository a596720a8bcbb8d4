#pragma once
// Stateless operations on UI rectangles: insets (distances from the parent's edges,
// positive inward), anchored position, size, full-screen stretch and anchor presets.

enum class HorizontalAnchor { Left = 0, Middle = 1, Right = 2, Stretch = 3 };
enum class VerticalAnchor { Bottom = 0, Middle = 1, Top = 2, Stretch = 3 };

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

    // One component of the anchored position, of the local z or of the size delta;
    // the others stay.
    static void SetAnchoredPositionX(RectTransform* rect, float x);
    static void SetAnchoredPositionY(RectTransform* rect, float y);
    static void SetPosZ(RectTransform* rect, float z);
    static void SetWidth(RectTransform* rect, float width);
    static void SetHeight(RectTransform* rect, float height);

    // Anchors the rectangle by preset; withPivot puts the pivot between the anchors.
    // A stretched axis gets zero insets on both sides.
    static void SetAnchor(RectTransform* rect, HorizontalAnchor horizontal, VerticalAnchor vertical,
                          bool withPivot);
    // The anchor coordinate of a preset; `min` picks the minimum (Stretch: 0) or the maximum (1).
    [[nodiscard]] static float GetAnchorX(HorizontalAnchor anchor, bool min);
    [[nodiscard]] static float GetAnchorY(VerticalAnchor anchor, bool min);
};
