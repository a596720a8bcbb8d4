#pragma once
// Static look-ups of the framework: the main camera rig.

class CameraBehaviour;

class FrameworkBase {
public:
    // The play object's main camera rig while the play object exists (even when that
    // field is empty); else the rig on or above the engine's main camera; else null.
    static CameraBehaviour* Camera();
};
