#pragma once
// CanvasGroup: settings for a whole UI subtree. The enabled groups at and above an
// element combine (alphas multiply; interactable and blocksRaycasts hold only when
// every group says so), up to and including the first group that ignores its
// parent groups.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <vector>

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;             // 0..1, multiplies the alpha of every graphic below
    bool interactable = true;       // selectables below respond to the pointer
    bool blocksRaycasts = true;     // graphics below catch the pointer
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined state of the groups at and above the object.
    [[nodiscard]] static State StateAt(const GameObject& object);

    CanvasGroup() { ++made; }
    // Canvas groups made so far this process: a cache of the groups above an object
    // is stale once this or the hierarchy's change count moved.
    [[nodiscard]] static uint64_t Made() { return made; }

private:
    static inline uint64_t made = 0;
};

// The canvas groups at and above one object, found once and kept while the hierarchy
// and the set of canvas groups stay as they were; their settings and enabled flags
// are read at each call. For components that ask every frame (Selectable).
class CanvasGroupChain {
public:
    [[nodiscard]] CanvasGroup::State StateAt(const GameObject& object);

private:
    struct Link {
        Ref<CanvasGroup> group;
        int level = 0;   // 0 on the object, 1 on its parent, ...
    };
    void Collect(const GameObject& object);

    std::vector<Link> links;
    const GameObject* collectedFor = nullptr;
    uint64_t collectedAtHierarchy = 0;
    uint64_t collectedAtGroups = 0;
};
