#pragma once
// The level-end reward view. It lives on the main UI canvas, so it outlives the
// level scene; the next level's load closes it.

#include "framework/ui/ViewBehaviour.h"

class ViewRewardLegacy : public ViewBehaviour {
public:
    static inline Ref<ViewRewardLegacy> This;

    // Closes the open view, if any.
    static void CloseLegacy();
    // Prepares the next weapon's picture for the view.
    static void Preload() {}

    void OnCreated() override;
    void OnDestroyed() override;
};
