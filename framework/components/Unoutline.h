#pragma once
// Marker: a text outline carrying it is left alone when its row recolours its outlines.

#include "platform/scene/Behaviour.h"

class Unoutline : public Behaviour {};
