/*
 * Registers an empty marker component that has no content fields.
 */
#include "stage/hud/PreviewCamera.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(PreviewCamera, Behaviour);
