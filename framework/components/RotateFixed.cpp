/*
 * Takes the world rotation once at the first frame and writes it back at each late tick.
 */
#include "framework/components/RotateFixed.h"

#include "platform/content/ComponentRegistry.h"

void RotateFixed::OnBegin() { rotation = transform().rotation(); }

void RotateFixed::LateTick() { transform().SetRotation(rotation); }

REGISTER_COMPONENT(RotateFixed, TransformBehaviour);
