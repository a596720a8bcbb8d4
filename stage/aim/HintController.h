#pragma once
// The idle hint: counts the seconds in which the player neither aims nor hits a human
// (the scope down, no menu, no hint or cancel button up, some human alive) and, past
// fifteen of them, offers the hint button on every such frame. Only a hit on a human
// starts the count again, so a dismissed hint comes back on the next idle frame.

#include "framework/components/FrameworkBehaviour.h"
#include "framework/components/SceneInstance.h"

class HintController : public Published<HintController, FrameworkBehaviour> {
public:
    static constexpr float fActiveTime = 15.0f;   // idle seconds before the hint
    float fTime = 0.0f;                           // idle seconds so far

    // Starts the quiet spell again; nothing without a controller.
    static void Reset();

protected:
    void Tick() override;
};
