/*
 * Keeps the base stage's start and registers the component.
 */
#include "stage/level/FinderBehaviour.h"

#include "platform/content/ComponentRegistry.h"

void FinderBehaviour::OnBegin() { StageBehaviour::OnBegin(); }

REGISTER_COMPONENT(FinderBehaviour, StageBehaviour);
