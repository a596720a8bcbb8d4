#pragma once
// Marks the HUD's minigame icon.

#include "platform/scene/Behaviour.h"

class MinigameIcon : public Behaviour {};
