#pragma once
// Holds a list of materials for other code (a preview keeps copies of a
// renderer's materials here); no behaviour of its own.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class Material;

class MaterialProperty : public Behaviour {
public:
    std::vector<Ref<Material>> Materials;
};
