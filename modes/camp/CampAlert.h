#pragma once
// The camp's alert badges on the HUD.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class CampAlert : public Published<CampAlert, TransformBehaviour> {
public:
    // Refreshes the badges.
    static void Refresh();
};
