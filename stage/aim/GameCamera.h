#pragma once
// The gameplay camera rig of a level (the sniper's view); its movement and aiming
// come with the play controller.

#include "framework/components/CameraBehaviour.h"

class GameCamera : public CameraBehaviour {};
