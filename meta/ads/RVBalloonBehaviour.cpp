#include "meta/ads/RVBalloonBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(RVBalloonBehaviour, Behaviour);
