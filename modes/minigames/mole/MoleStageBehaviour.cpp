/*
 * Registers the mole stage by name, based on the minigame stage and with no fields of its own.
 */
#include "modes/minigames/mole/MoleStageBehaviour.h"

#include "platform/content/ComponentRegistry.h"

static const bool registeredMoleStageBehaviour [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::Mole::MoleStageBehaviour>("Minigame.Mole.MoleStageBehaviour",
                                                                    "Minigame.MinigameStageBehaviour", {});
