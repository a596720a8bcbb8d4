#pragma once
// The stage controller of a hard level: an extra level after every tenth stage from
// the fifteenth. It opens with an intro panel (start for a video, or without one in
// the no-video variant, or skip); aiming waits for the panel to close. Clearing or
// skipping it ends the pending hard level and advances the hard-level count:
//   "HardLevel"        1 once started from its intro (a retry skips the intro)
//   "HardLevel.Index"  hard levels cleared or skipped so far
//   "HardLevel.Save"   the pending hard level's index, -1 for none

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"
#include "stage/level/StageBehaviour.h"

class HardLevelBehaviour : public StageBehaviour {
public:
    void OnBegin() override;
    void OnStart(bool PlayerInactive = true) override;
    bool OnClear() override;
    [[nodiscard]] bool AllowAim() override;

    // Ends the pending hard level: its keys and the in-memory index.
    static void Finish();
};

// The intro's start buttons: with `Ad`, the level starts when the "Challenge_Level"
// video pays (or at once when no video can start).
class HardLevelStart : public ButtonBehaviour {
public:
    bool Ad = true;

    bool ONCLICK() override;
    void funcStart(Var wParam, Var lParam);
};

// The intro's skip button: the hard level is given up and the current stage loads.
class HardLevelSkip : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
