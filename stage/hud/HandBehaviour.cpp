/*
 * Release destroys the pointer's whole object, so this component goes with it.
 */
#include "stage/hud/HandBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void HandBehaviour::Release() { Object::Destroy(&gameObject()); }

REGISTER_COMPONENT(HandBehaviour, RectTransformBehaviour);
