#pragma once
// The combat-upgrade view of the wild variant.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewCombatUpgrade : public Published<ViewCombatUpgrade, ViewBehaviour> {
public:
    // Opens the view.
    static void ON();
    // Closes the open view, if any.
    static void OFF();
};
