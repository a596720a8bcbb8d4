/*
 * Writes a given colour into the material's _Color property and registers both fields so content
 * can set them.
 */
#include "framework/components/MaterialBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Material.h"

void MaterialBehaviour::Set(Color colour) {
    if (material) material->SetColor("_Color", colour);
}

REGISTER_COMPONENT(MaterialBehaviour, Behaviour, FIELD(MaterialBehaviour, defaultColor),
                   FIELD(MaterialBehaviour, material));
