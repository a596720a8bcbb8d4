#pragma once
// Marker: the UI graphics and renderers of this object keep their material when
// the rest around them turns grey.

#include "framework/components/TransformBehaviour.h"

class Ungrayscale : public TransformBehaviour {};
