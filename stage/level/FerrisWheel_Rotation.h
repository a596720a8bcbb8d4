#pragma once
// Turns a Ferris wheel of the scenery; stopped for the final shot.

#include "platform/scene/Behaviour.h"

class FerrisWheel_Rotation : public Behaviour {};
