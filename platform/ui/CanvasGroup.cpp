/*
 * Folds the enabled canvas groups from an object up through its parents into one state.
 * CanvasGroup::StateAt searches the components at each call, while CanvasGroupChain::StateAt goes
 * through links that Collect gathered earlier and gathers them anew when the object or one of the
 * two counts differs. Both must stop at the same place, so both fold through Combine.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace {
// Adds an enabled group to the state; true when it ignores the groups above.
bool Combine(CanvasGroup::State& state, const CanvasGroup& group) {
    // Clamped before multiplying: 0.5 below 0.5 gives 0.25, and an alpha of 3 counts as 1.
    state.alpha *= Mathf::Clamp01(group.alpha);
    state.interactable = state.interactable && group.interactable;
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
    return group.ignoreParentGroups;
}
}  // namespace

CanvasGroup::State CanvasGroup::StateAt(const GameObject& object) {
    State state;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        bool stop = false;
        for (const auto& component : at->gameObject().Components()) {
            const CanvasGroup* group = component->As<CanvasGroup>();
            if (!group || component->IsBeingDestroyed() || !group->enabled()) continue;
            // Combine stands first so that it runs even when stop is set: the object's remaining
            // groups still count, and the walk ends before the parent.
            stop = Combine(state, *group) || stop;
        }
        if (stop) break;
    }
    return state;
}

CanvasGroup::State CanvasGroupChain::StateAt(const GameObject& object) {
    if (collectedFor != &object || collectedAtHierarchy != HierarchyChanges::Count() ||
        collectedAtGroups != CanvasGroup::Made())
        Collect(object);
    CanvasGroup::State state;
    bool stop = false;
    int level = 0;
    for (const Link& link : links) {
        if (link.level != level) {
            if (stop) break;
            level = link.level;
        }
        const CanvasGroup* group = link.group.Get();
        // Collect keeps disabled groups too, so switching one on or off takes effect here without
        // collecting again.
        if (!group || group->IsBeingDestroyed() || !group->enabled()) continue;
        stop = Combine(state, *group) || stop;
    }
    return state;
}

void CanvasGroupChain::Collect(const GameObject& object) {
    links.clear();
    int level = 0;
    for (const Transform* at = &object.transform(); at; at = at->parent(), ++level)
        for (const auto& component : at->gameObject().Components())
            if (CanvasGroup* group = component->As<CanvasGroup>(); group && !component->IsBeingDestroyed())
                links.push_back({Ref<CanvasGroup>(group), level});
    collectedFor = &object;
    collectedAtHierarchy = HierarchyChanges::Count();
    collectedAtGroups = CanvasGroup::Made();
}

REGISTER_COMPONENT(CanvasGroup, Behaviour, FIELD(CanvasGroup, alpha), FIELD(CanvasGroup, interactable),
                   FIELD(CanvasGroup, blocksRaycasts), FIELD(CanvasGroup, ignoreParentGroups));
