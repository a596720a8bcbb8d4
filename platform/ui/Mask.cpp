/*
 * Registers both clipping components; showMaskGraphic is the one registered field.
 */
#include "platform/ui/Mask.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Mask, Behaviour, FIELD(Mask, showMaskGraphic));
REGISTER_COMPONENT(RectMask2D, Behaviour);
