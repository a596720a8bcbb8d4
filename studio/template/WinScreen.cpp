/*
 * Registers WinScreen as a component with TemplateScreen as its base.
 */
#include "studio/template/WinScreen.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(WinScreen, TemplateScreen);
