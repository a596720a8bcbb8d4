/*
 * Supplies the start, the end and the write of a local scale, while MotionBehaviour drives the
 * progress.
 */
#include "framework/tweens/ScaleBehaviour.h"

#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

void ScaleBehaviour::ON(Vector3 scale, float transit, float pow, float delay) {
    ::Transform* own = Transform();
    // The scale is read at each ON, so a restarted tween continues from its present size.
    vStart = own ? own->localScale.get() : Vector3(1.0f);
    vEnd = scale;
    MotionBehaviour::ON(transit, pow, delay);
}

void ScaleBehaviour::Refresh(float value) {
    if (::Transform* own = Transform()) own->localScale = Easing::Apply(vStart, vEnd, value, fPow);
}

REGISTER_COMPONENT(ScaleBehaviour, MotionBehaviour);
