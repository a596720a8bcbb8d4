#pragma once
// Marks the point on a weapon model where a scope is mounted.

#include "framework/components/TransformBehaviour.h"

class ScopeEquipPoint : public TransformBehaviour {};
