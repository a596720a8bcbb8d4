/*
 * Runs a hard level behind an intro panel that blocks aiming while it is open. The stored
 * "HardLevel" flag ties the parts together: funcStart sets it to 1 when play begins, OnBegin then
 * skips the intro, and Finish deletes it. Clearing the level and skipping it both go through
 * Finish, which moves on to the next index.
 */
#include "modes/challenge/HardLevelBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/RVName.h"

namespace {
using HUD = InterfaceEventListener;

// The intro closed: play begins with the target counter and the idle crosshair.
void ShowPlay() {
    HUD::HardLevel(false);
    HUD::TargetCounter(true);
    HUD::SnipeScope(true);
}
}  // namespace

void HardLevelBehaviour::OnBegin() {
    StageBehaviour::OnBegin();
    // Hidden after the base start, which could otherwise show them again.
    HUD::Status(false);
    HUD::Config(false);
    HUD::Gold(false);
    HUD::DailyMission(false, false);
    HUD::Roulette(false);
    HUD::Shop(false);
    HUD::Camp(false);
    // The flag lasts until Finish, so reloading a level already started goes straight to play,
    // with no second intro or video.
    if (PlayerPrefs::GetInt("HardLevel", 0) != 1) {
        HUD::HardLevel(true);
        if (ABTest::NoAdHardLevel) {
            HUD::HardLevelAdStart(false);
            HUD::HardLevelNoAdStart(true);
            HUD::SnipeScope(false);
        } else {
            HUD::HardLevelAdStart(true);
            HUD::HardLevelNoAdStart(false);
        }
    } else {
        ShowPlay();
    }
}

// A HUD without the panel does not block aiming.
bool HardLevelBehaviour::AllowAim() {
    const GameObject* panel = HUD::GetHardLevel();
    return !(panel && panel->activeInHierarchy());
}

void HardLevelBehaviour::OnStart(bool) {
    StageBehaviour::OnStart(true);
    HUD::TargetInfo(false);
}

// Static, so the skip button can call it without a level controller. The index goes up by one, for
// example from 3 to 4, and both -1 values record that no hard level is in progress.
void HardLevelBehaviour::Finish() {
    PlayerPrefs::DeleteKey("HardLevel");
    PlayerPrefs::SetInt("HardLevel.Index", PlayerPrefs::GetInt("HardLevel.Index", 0) + 1);
    PlayerPrefs::SetInt("HardLevel.Save", -1);
    GameBehaviour::hardLevelIndex = -1;
}

bool HardLevelBehaviour::OnClear() {
    // Finish sets the index to -1, so a second clear does not advance it again.
    if (GameBehaviour::hardLevelIndex >= 0) Finish();
    return StageBehaviour::OnClear();
}

bool HardLevelStart::ONCLICK() {
    if (Ad && !enabled()) return true;   // its video is already running
    // The video is asked for only on an ad button and only if the level has not been started
    // before.
    if (PlayerPrefs::GetInt("HardLevel", 0) != 1 && Ad) {
        // Whether videos are allowed is read before the request: an open video makes
        // the SDK answer that none is available.
        const bool allowed = TessellonEventListener::Allow();
        // The request is made even when videos are not allowed. Unless both results are true, the
        // level starts at once without waiting for the callback.
        if (TessellonEventListener::Ad(RVName::Challenge_Level, Callback(this, &HardLevelStart::funcStart)) && allowed) {
            // Disabling the button is what the first line of this method checks, so more clicks
            // during the video are ignored.
            SetEnabled(false);
            return true;
        }
    }
    funcStart({}, {});
    return true;
}

void HardLevelStart::funcStart(Var, Var) {
    // The video may end after the level is gone; the flag then stays unset and the intro shows
    // next time.
    if (!PlayerController::This) return;
    ShowPlay();
    PlayerPrefs::SetInt("HardLevel", 1);
}

bool HardLevelSkip::ONCLICK() {
    // Skipping counts as finishing, and it is recorded before the stage loads.
    HardLevelBehaviour::Finish();
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageLoad();
    return true;
}

REGISTER_COMPONENT(HardLevelBehaviour, StageBehaviour);
REGISTER_COMPONENT(HardLevelStart, ButtonBehaviour, FIELD(HardLevelStart, Ad));
REGISTER_COMPONENT(HardLevelSkip, ButtonBehaviour);
