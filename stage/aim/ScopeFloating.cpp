#include "stage/aim/ScopeFloating.h"

#include "platform/content/ComponentRegistry.h"

// The recoil's motion comes with the shot feedback; until then it is over at once.
void ScopeFloating::Tick() { Object::Destroy(this); }

REGISTER_COMPONENT(ScopeFloating, Behaviour);
