#include "platform/ui/CanvasGroup.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

CanvasGroup::State CanvasGroup::StateAt(const GameObject& object) {
    State state;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= Mathf::Clamp01(group->alpha);
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

REGISTER_COMPONENT(CanvasGroup, Behaviour, FIELD(CanvasGroup, alpha), FIELD(CanvasGroup, interactable),
                   FIELD(CanvasGroup, blocksRaycasts), FIELD(CanvasGroup, ignoreParentGroups));
