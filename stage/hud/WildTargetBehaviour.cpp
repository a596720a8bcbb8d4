#include "stage/hud/WildTargetBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
void WildTargetBehaviour::Inactive() {
    if (WildTargetBehaviour* widget = This.Get()) widget->gameObject().SetActive(false);
}

void WildTargetBehaviour::Reset() { Inactive(); }

REGISTER_COMPONENT(WildTargetBehaviour, RectTransformBehaviour);
