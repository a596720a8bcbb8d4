/*
 * Registers FailScreen as a component with TemplateScreen as its base.
 */
#include "studio/template/FailScreen.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(FailScreen, TemplateScreen);
