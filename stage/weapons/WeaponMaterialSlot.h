#pragma once
// The shop's materials of a weapon model: the shop and reward previews put entry i
// on material slot i of the model's renderers (the slots without an entry keep theirs).

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class Material;

class WeaponMaterialSlot : public Behaviour {
public:
    std::vector<Ref<Material>> shopMaterials;   // set in content; may be empty
};
