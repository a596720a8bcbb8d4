#pragma once
// Marker: renderers on this object or below it keep their materials when the body
// around them turns grey.

#include "platform/scene/Behaviour.h"

class UncharacterItem : public Behaviour {};
