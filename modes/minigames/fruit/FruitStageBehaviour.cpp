/*
 * Registers the fruit stage by name, based on the minigame stage and with no fields of its own.
 */
#include "modes/minigames/fruit/FruitStageBehaviour.h"

#include "platform/content/ComponentRegistry.h"

static const bool registeredFruitStageBehaviour [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::Fruit::FruitStageBehaviour>("Minigame.Fruit.FruitStageBehaviour",
                                                                      "Minigame.MinigameStageBehaviour", {});
