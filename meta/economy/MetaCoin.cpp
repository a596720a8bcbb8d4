#include "meta/economy/MetaCoin.h"

#include "platform/prefs/PlayerPrefs.h"

int MetaCoin::Get() { return PlayerPrefs::GetInt("MetaCoin", 0); }

void MetaCoin::In(int value) { PlayerPrefs::SetInt("MetaCoin", Get() + value); }

void MetaCoin::Out(int value) {
    if (value >= 0) PlayerPrefs::SetInt("MetaCoin", Get() - value);
}
