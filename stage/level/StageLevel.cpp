/*
 * Joins a fixed prefix and the stage number into text passed to Set.
 */
#include "stage/level/StageLevel.h"

#include "framework/app/GameBehaviour.h"
#include "platform/content/ComponentRegistry.h"

#include <string>

void StageLevel::OnActivated() { Set("LEVEL " + std::to_string(GameBehaviour::GetStageNumber(true))); }

REGISTER_COMPONENT(StageLevel, TextBehaviour);
