#include "studio/services/IoGameManager.h"

#include "platform/core/Random.h"

std::string IoGameManager::GetRandomName() { return "Player" + std::to_string(Random::Range(1000, 10000)); }
