#pragma once
// The game's wrapper of a UI canvas, on which UI templates are placed.

#include "framework/components/RectTransformBehaviour.h"

class CanvasBehaviour : public RectTransformBehaviour {};
