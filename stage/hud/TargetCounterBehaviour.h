#pragma once
// Marks the HUD's live-target counter panel.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class TargetCounterBehaviour : public Published<TargetCounterBehaviour, RectTransformBehaviour> {};
