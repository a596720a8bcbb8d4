#pragma once
// CanvasGroup: settings for a whole UI subtree. The enabled groups at and above an
// element combine (alphas multiply; interactable and blocksRaycasts hold only when
// every group says so), up to and including the first group that ignores its
// parent groups.

#include "platform/scene/Behaviour.h"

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
};
