/*
 * The setters invert their option because the getters test for 0: Sound(false) stores 1, and
 * IsSound() then answers false.
 */
#include "framework/services/Config.h"

#include "platform/prefs/PlayerPrefs.h"

bool Config::IsSound() { return PlayerPrefs::GetInt(CONFIG::NotSound, 0) == 0; }
bool Config::IsBgsound() { return PlayerPrefs::GetInt(CONFIG::NotBgsound, 0) == 0; }
bool Config::IsVibrate() { return PlayerPrefs::GetInt(CONFIG::NotVibration, 0) == 0; }
void Config::Bgsound(bool option) { PlayerPrefs::SetInt(CONFIG::NotBgsound, option ? 0 : 1); }
void Config::Sound(bool option) { PlayerPrefs::SetInt(CONFIG::NotSound, option ? 0 : 1); }
