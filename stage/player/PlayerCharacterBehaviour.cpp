#include "stage/player/PlayerCharacterBehaviour.h"

#include "platform/content/ComponentRegistry.h"

void PlayerCharacterBehaviour::ShootPosition(bool) {}
void PlayerCharacterBehaviour::Show() {}
void PlayerCharacterBehaviour::funcHide(Var, Var) {}
void PlayerCharacterBehaviour::funcInactive(Var, Var) {}

REGISTER_COMPONENT(PlayerCharacterBehaviour, TransformBehaviour, FIELD(PlayerCharacterBehaviour, fShotStandHideTime));
