#pragma once
// The shop view.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewShop : public Published<ViewShop, ViewBehaviour> {
public:
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
