#pragma once
// Marker: the UI graphics of this object are never greyed out.

#include "framework/components/TransformBehaviour.h"

class Ungrayscale : public TransformBehaviour {};
