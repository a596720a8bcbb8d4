/*
 * Registers a component that adds no behaviour of its own.
 */
#include "studio/services/NotificationManager.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(NotificationManager, Behaviour);
