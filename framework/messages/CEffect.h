#pragma once
// An empty service slot of the application object.

#include "framework/components/FrameworkBehaviour.h"

class CEffect : public FrameworkBehaviour {};
