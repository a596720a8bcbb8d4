#pragma once
// The weapon-unlock pickup view.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewRewardPickup : public Published<ViewRewardPickup, ViewBehaviour> {
public:
    // Closes the open view, if any.
    static void OFF();
};
