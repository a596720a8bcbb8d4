#pragma once
// Fixed values of the framework: the default UI material's name and the caps on
// one frame's time that real-time animation applies.

class SYSTEM_BASE {
public:
    static constexpr const char* DEFAULT_UI_MATERIAL = "Default UI Material";
    static constexpr float UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME_HARP = 1.0f / 60.0f;
    static constexpr float UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME = 1.0f / 30.0f;
};

class SYSTEM : public SYSTEM_BASE {};
