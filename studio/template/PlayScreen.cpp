/*
 * Registers PlayScreen as a component with TemplateScreen as its base.
 */
#include "studio/template/PlayScreen.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(PlayScreen, TemplateScreen);
