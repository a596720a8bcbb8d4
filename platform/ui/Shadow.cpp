/*
 * Registers Shadow with its effect fields, and Outline on top of it without further fields.
 */
#include "platform/ui/Shadow.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Shadow, Behaviour, FIELD(Shadow, effectColor), FIELD(Shadow, effectDistance),
                   FIELD(Shadow, useGraphicAlpha));
REGISTER_COMPONENT(Outline, Shadow);
