#include "stage/aim/ShootAlert.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(ShootAlert, TextBehaviour);
