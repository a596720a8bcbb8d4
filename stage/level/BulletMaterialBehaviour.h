#pragma once
// Marks a surface with its own impact effect: a missed shot that hits it spawns
// `sample` instead of the default "Impact".

#include "platform/scene/Behaviour.h"

class BulletMaterialBehaviour : public Behaviour {
public:
    Ref<GameObject> sample;   // the impact effect template
};
