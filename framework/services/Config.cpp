#include "framework/services/Config.h"

#include "platform/prefs/PlayerPrefs.h"

bool Config::IsVibrate() { return PlayerPrefs::GetInt("NotVibration", 0) == 0; }
