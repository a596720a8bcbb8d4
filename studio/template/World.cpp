/*
 * Resets the chase camera for a round and passes win and lose operations on to optional callbacks,
 * doing nothing where a callback or the camera is not set.
 */
#include "studio/template/World.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/UiOperations.h"
#include "studio/camera/ChasingCameraUnit.h"

void World::Init() {
    if (!cameraUnit) return;
    cameraUnit->Target({});
    cameraUnit->ChangeValue(std::string("Start"));
}

void World::WinGame() {
    if (winGameAction) winGameAction();
}

void World::LoseGame() {
    if (loseGameAction) loseGameAction();
}

REGISTER_COMPONENT(World, Behaviour, FIELD(World, cameraUnit));
REGISTER_UI_OPERATION(World, WinGame);
REGISTER_UI_OPERATION(World, LoseGame);
