/*
 * Reports a cross-promotion object's activation and deactivation to PublisherSdk, which journals
 * the change and remembers the object.
 */
#include "platform/sdk/CrossPromotion.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/sdk/PublisherSdk.h"

REGISTER_COMPONENT(CrossPromotion, Behaviour);

void CrossPromotion::OnActivated() { PublisherSdk::NoteCrossPromotion(*this, true); }
void CrossPromotion::OnDeactivated() { PublisherSdk::NoteCrossPromotion(*this, false); }
