#pragma once
// Game phase service of the application object.

#include "framework/components/FrameworkBehaviour.h"

class CPhase : public FrameworkBehaviour {};
