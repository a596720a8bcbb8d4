#include "studio/services/SoundManager.h"

void SoundManager::PlayButtonSound() {}
