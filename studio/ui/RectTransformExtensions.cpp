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
