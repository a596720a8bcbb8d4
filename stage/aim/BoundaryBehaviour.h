#pragma once
// Marks the object of a stage's boundary collider, the surface the aim may be
// dragged over.

#include "framework/components/TransformBehaviour.h"

class BoundaryBehaviour : public TransformBehaviour {};
