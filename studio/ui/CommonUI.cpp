#include "studio/ui/CommonUI.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

Vector2 CommonUI::RectSize() {
    if (!Instance) return Vector2(0.0f);
    const auto* rect = dynamic_cast<const RectTransform*>(&Instance->transform());
    return rect ? rect->sizeDelta : Vector2(0.0f);
}

Vector2 CommonUI::ReferenceResolution() { return Vector2(0.0f); }

REGISTER_COMPONENT(CommonUI, Behaviour);
