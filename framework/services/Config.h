#pragma once
// The stored sound, music and vibration switches. Keys name the switched-off
// state ("NotBgsound", "NotSound", "NotVibration"): an absent key or 0 means on.
// Read on every call, so a change is seen by the next sound or vibration at once.

class CONFIG {
public:
    static constexpr const char* NotBgsound = "NotBgsound";
    static constexpr const char* NotSound = "NotSound";
    static constexpr const char* NotVibration = "NotVibration";
};

class Config {
public:
    [[nodiscard]] static bool IsSound();
    [[nodiscard]] static bool IsBgsound();
    [[nodiscard]] static bool IsVibrate();
    static void Bgsound(bool option = true);
    static void Sound(bool option = true);
};
