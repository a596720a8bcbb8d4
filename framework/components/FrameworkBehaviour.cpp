/*
 * Caches its transform and the application object at creation, so later code needs no lookup.
 */
#include "framework/components/FrameworkBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "platform/content/ComponentRegistry.h"

void FrameworkBehaviour::OnCreated() {
    SetUpTransform();
    app = ApplicationBehaviourBase::This;
}

REGISTER_COMPONENT(FrameworkBehaviour, TransformBehaviour);
