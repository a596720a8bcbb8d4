#pragma once
// The weapon catalogue service of the application object.

#include "platform/scene/Behaviour.h"

class CAssets : public Behaviour {};
