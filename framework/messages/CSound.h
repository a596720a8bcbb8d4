#pragma once
// One-shot sound service of the application object.

#include "framework/components/FrameworkBehaviour.h"

class CSound : public FrameworkBehaviour {};
