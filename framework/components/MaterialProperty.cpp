/*
 * Registers the material list as a field that content can fill.
 */
#include "framework/components/MaterialProperty.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Material.h"

REGISTER_COMPONENT(MaterialProperty, Behaviour, FIELD(MaterialProperty, Materials));
