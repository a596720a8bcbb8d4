/*
 * Registers the body-part markers, the common one before the two derived from it.
 */
#include "framework/components/HumanoidNode.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(HumanoidNode, TransformBehaviour);
REGISTER_COMPONENT(HumanoidHead, HumanoidNode);
REGISTER_COMPONENT(HumanoidHips, HumanoidNode);
