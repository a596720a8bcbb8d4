#pragma once
// Marker: a particle effect carrying it is not copied when a hit target replays
// the effects of its subtree.

#include "platform/scene/Behaviour.h"

class Unduplication : public Behaviour {};
