/*
 * Registers MeshOutline with its colour, width and mode as content fields.
 */
#include "platform/render/MeshOutline.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(MeshOutline, Behaviour, FIELD(MeshOutline, color), FIELD(MeshOutline, width),
                   FIELD(MeshOutline, mode));
