#pragma once
// The character the player walks around the camp.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class CampCharacterBehaviour : public Published<CampCharacterBehaviour, TransformBehaviour> {
public:
    [[nodiscard]] static CampCharacterBehaviour* Get() { return This.Get(); }
};
