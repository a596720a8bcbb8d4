/*
 * Changes UI rectangles through their anchors, offsets, size and pivot. The setters for a single
 * component read the current pair, replace one half and write the pair back. SetAnchor turns
 * presets into anchor coordinates and then uses the inset functions for stretched axes. A null
 * rectangle is left alone, and the inset functions return the pointer they were given so that
 * calls can be nested.
 */
#include "studio/ui/RectTransformExtensions.h"

#include "platform/ui/RectTransform.h"

void RectTransformExtensions::SetFullScreen(RectTransform* rect) {
    if (!rect) return;
    rect->anchorMin = Vector2(0.0f);
    rect->anchorMax = Vector2(1.0f);
    // Offsets are measured from the anchors, so with anchors at 0 and 1 zero offsets put the
    // corners on the parent's corners.
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    // The offsets cover x and y only; this resets the depth too.
    rect->SetAnchoredPosition3D(Vector3(0.0f));
    rect->localScale = Vector3(1.0f);
    rect->localRotation = Rotation::Identity();
}

RectTransform* RectTransformExtensions::Left(RectTransform* rect, float x) {
    if (rect) rect->SetOffsetMin(Vector2(x, rect->offsetMin().y));
    return rect;
}

RectTransform* RectTransformExtensions::Right(RectTransform* rect, float x) {
    // The upper-right offset points outward, so an inset is negated: Right(rect, 20) sets its x to
    // -20 and keeps its y.
    if (rect) rect->SetOffsetMax(Vector2(-x, rect->offsetMax().y));
    return rect;
}

RectTransform* RectTransformExtensions::Top(RectTransform* rect, float y) {
    if (rect) rect->SetOffsetMax(Vector2(rect->offsetMax().x, -y));
    return rect;
}

RectTransform* RectTransformExtensions::Bottom(RectTransform* rect, float y) {
    if (rect) rect->SetOffsetMin(Vector2(rect->offsetMin().x, y));
    return rect;
}

void RectTransformExtensions::SetAnchoredPositionX(RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition(Vector2(x, rect->anchoredPosition().y));
}

void RectTransformExtensions::SetAnchoredPositionY(RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, y));
}

void RectTransformExtensions::SetPosZ(RectTransform* rect, float z) {
    if (!rect) return;
    const Vector3 position = rect->localPosition;
    rect->localPosition = Vector3(position.x, position.y, z);
}

void RectTransformExtensions::SetWidth(RectTransform* rect, float width) {
    if (rect) rect->sizeDelta = Vector2(width, Vector2(rect->sizeDelta).y);
}

void RectTransformExtensions::SetHeight(RectTransform* rect, float height) {
    if (rect) rect->sizeDelta = Vector2(Vector2(rect->sizeDelta).x, height);
}

void RectTransformExtensions::SetAnchor(RectTransform* rect, HorizontalAnchor horizontal, VerticalAnchor vertical,
                                        bool withPivot) {
    if (!rect) return;
    // Left with Top gives (0, 1) for both corners, a single point; Stretch spreads its axis from 0
    // to 1.
    const Vector2 min(GetAnchorX(horizontal, true), GetAnchorY(vertical, true));
    const Vector2 max(GetAnchorX(horizontal, false), GetAnchorY(vertical, false));
    rect->anchorMin = min;
    rect->anchorMax = max;
    // The midpoint of the anchors: Left with a vertical Stretch has corners (0, 0) and (0, 1), so
    // the pivot becomes (0, 0.5).
    if (withPivot) rect->pivot = (min + max) * 0.5f;
    // Runs after the anchors are written, because the offsets are relative to them.
    if (horizontal == HorizontalAnchor::Stretch) Right(Left(rect, 0.0f), 0.0f);
    if (vertical == VerticalAnchor::Stretch) Bottom(Top(rect, 0.0f), 0.0f);
}

// The min flag matters only for Stretch; the other presets give both corners the same coordinate.
float RectTransformExtensions::GetAnchorX(HorizontalAnchor anchor, bool min) {
    switch (anchor) {
    case HorizontalAnchor::Left: return 0.0f;
    case HorizontalAnchor::Middle: return 0.5f;
    case HorizontalAnchor::Right: return 1.0f;
    case HorizontalAnchor::Stretch: return min ? 0.0f : 1.0f;
    }
    // Reached only by a value outside the enumeration, which is treated like Left.
    return 0.0f;
}

float RectTransformExtensions::GetAnchorY(VerticalAnchor anchor, bool min) {
    switch (anchor) {
    case VerticalAnchor::Bottom: return 0.0f;
    case VerticalAnchor::Middle: return 0.5f;
    case VerticalAnchor::Top: return 1.0f;
    case VerticalAnchor::Stretch: return min ? 0.0f : 1.0f;
    }
    // Reached only by a value outside the enumeration, which is treated like Bottom.
    return 0.0f;
}
