/*
 * Registers TitleScreen as a component with TemplateScreen as its base.
 */
#include "studio/template/TitleScreen.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TitleScreen, TemplateScreen);
