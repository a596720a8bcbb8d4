#include "studio/ui/RectTransformExtensions.h"

#include "platform/ui/RectTransform.h"

void RectTransformExtensions::SetFullScreen(RectTransform* rect) {
    if (!rect) return;
    rect->anchorMin = Vector2(0.0f);
    rect->anchorMax = Vector2(1.0f);
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    rect->SetAnchoredPosition3D(Vector3(0.0f));
    rect->localScale = Vector3(1.0f);
    rect->localRotation = Rotation::Identity();
}

RectTransform* RectTransformExtensions::Left(RectTransform* rect, float x) {
    if (rect) rect->SetOffsetMin(Vector2(x, rect->offsetMin().y));
    return rect;
}

RectTransform* RectTransformExtensions::Right(RectTransform* rect, float x) {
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
