#include "framework/tweens/objChubby.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

void objChubby::ON(float delay, bool force) {
    if (delay > 0.0f) return;
    if (enabled() && !force) return;
    if (!enabled()) Scale = transform().localScale;
    time = 0.0f;
    SetEnabled(true);
}

REGISTER_COMPONENT(objChubby, Behaviour);
