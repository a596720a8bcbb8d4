#pragma once
// The shot-praise text of the HUD ("Headshot!"); its motion comes with the shot feedback.

#include "stage/hud/TextBehaviour.h"

class ShootAlert : public TextBehaviour {};
