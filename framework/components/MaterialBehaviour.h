#pragma once
// Recolours a material: sets its main colour on request.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class Material;

class MaterialBehaviour : public Behaviour {
public:
    // Sets the material's main colour; nothing without a material.
    void Set(Color colour);
    [[nodiscard]] Color GetDefaultColor() const { return defaultColor; }

    Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};   // set in content
    Ref<Material> material;                       // set in content; may be empty
};
