/*
 * Reads the local scale once, so later scale changes leave vDefault as it was.
 */
#include "framework/tweens/objDefaultScale.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

void objDefaultScale::OnCreated() { vDefault = transform().localScale; }

REGISTER_COMPONENT(objDefaultScale, Behaviour);
