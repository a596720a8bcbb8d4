#pragma once
// The stored sound, music and vibration switches. Keys name the switched-off
// state: an absent key or 0 means on.

class Config {
public:
    [[nodiscard]] static bool IsVibrate();
};
