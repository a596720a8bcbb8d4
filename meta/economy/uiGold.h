#pragma once
// The HUD's gold counter. Its counting and the coin fly-in come with the wallets.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"
#include "platform/core/Math.h"

class uiGold : public Published<uiGold, RectTransformBehaviour> {
public:
    Vector3 vDefault{};   // the anchored position the counter starts at

    void OnCreated() override;
    // Back to the starting place.
    void DefaultPosition();
};
