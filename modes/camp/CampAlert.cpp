#include "modes/camp/CampAlert.h"

#include "platform/content/ComponentRegistry.h"

void CampAlert::Refresh() {}

REGISTER_COMPONENT(CampAlert, TransformBehaviour);
