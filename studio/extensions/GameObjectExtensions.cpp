/*
 * Puts a layer on an object and, by recursion, on the whole tree below it when asked.
 */
#include "studio/extensions/GameObjectExtensions.h"

#include "platform/scene/GameObject.h"

void GameObjectExtensions::SetLayer(GameObject& parent, int layer, bool includeChildren) {
    parent.layer = layer;
    if (!includeChildren) return;
    for (Transform* child : parent.transform().Children()) SetLayer(child->gameObject(), layer, true);
}
