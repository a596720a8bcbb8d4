#include "framework/services/Config.h"

#include "platform/prefs/PlayerPrefs.h"

bool Config::IsSound() { return PlayerPrefs::GetInt("NotSound", 0) == 0; }
bool Config::IsBgsound() { return PlayerPrefs::GetInt("NotBgsound", 0) == 0; }
bool Config::IsVibrate() { return PlayerPrefs::GetInt("NotVibration", 0) == 0; }
