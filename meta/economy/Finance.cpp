#include "meta/economy/Finance.h"

#include "platform/prefs/PlayerPrefs.h"

int Finance::Get() { return PlayerPrefs::GetInt("Gold", 0); }

void Finance::In(int value) {
    if (value >= 0) PlayerPrefs::SetInt("Gold", Get() + value);
}

void Finance::Out(int value) {
    if (value >= 0) PlayerPrefs::SetInt("Gold", Get() - value);
}
