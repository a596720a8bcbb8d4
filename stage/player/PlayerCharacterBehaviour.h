#pragma once
// The player's avatar, seen in the levels with shooting positions.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

class PlayerCharacterBehaviour : public Published<PlayerCharacterBehaviour, TransformBehaviour> {
public:
    float fShotStandHideTime = 1.0f;   // seconds from standing up to shoot to hiding while scoped

    // Takes or leaves the shooting pose.
    void ShootPosition(bool option);
    // Shows the renderers hidden while scoped.
    void Show();
    // Plays the avatar's death.
    void Death() {}
    // The scope opened.
    void OnScope() {}
    // Takes or leaves cover.
    void Hiding(bool option, bool force, bool immediately) { (void)option, (void)force, (void)immediately; }
    // Dresses the avatar from the stored character and rifle.
    void OnChange() {}
    // Swaps every held weapon model for the stored rifle's.
    void OnChangeWeapon() {}
    // Message callbacks: hide the renderers; deactivate the avatar.
    void funcHide(Var wParam, Var lParam);
    void funcInactive(Var wParam, Var lParam);
};
