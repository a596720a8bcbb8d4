#include "meta/economy/uiGold.h"

#include "platform/content/ComponentRegistry.h"

void uiGold::OnCreated() {
    Published::OnCreated();
    if (RectTransform* rect = Transform()) vDefault = Vector3(rect->anchoredPosition(), 0.0f);
}

void uiGold::DefaultPosition() {
    if (RectTransform* rect = Transform()) rect->SetAnchoredPosition(Vector2(vDefault.x, vDefault.y));
}

REGISTER_COMPONENT(uiGold, RectTransformBehaviour);
