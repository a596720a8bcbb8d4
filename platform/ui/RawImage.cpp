/*
 * Registers RawImage as a Graphic with its texture and uvRect.
 */
#include "platform/ui/RawImage.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiFields.h"

REGISTER_COMPONENT(RawImage, Graphic, FIELD(RawImage, texture), FIELD(RawImage, uvRect));
