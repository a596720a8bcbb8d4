#pragma once
// Time-scale service of the application object.

#include "framework/components/FrameworkBehaviour.h"

class CTime : public FrameworkBehaviour {};
