#pragma once
// Marks the root of a scope model; the weapon it is mounted on keeps it as its scope.

#include "framework/components/TransformBehaviour.h"

class ScopeBehaviour : public TransformBehaviour {};
