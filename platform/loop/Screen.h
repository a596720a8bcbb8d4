#pragma once
// The screen the game draws on. Never zero-sized; headless it is 1080 x 1920
// portrait unless a test or the window sets it, and the orientation always agrees
// with its shape.
//
// Its size and density are read-only to the game: the engine sets them from its
// settings, the desktop window from its drawable size, tests through the test
// engine. The sleep timeout is the game's to set.

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The values behind Screen; the one instance is Screen's own.
struct ScreenShape {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
};

class Screen {
    static inline ScreenShape shape;

public:
    static inline const int& width = shape.width;
    static inline const int& height = shape.height;
    static inline const float& dpi = shape.dpi;
    // SleepTimeout::NeverSleep keeps the screen awake.
    static inline int sleepTimeout = -2;
    [[nodiscard]] static ScreenOrientation orientation();

private:
    friend class Engine;
    friend class SdlInput;
    friend class TestEngine;
    // Sizes below 1 are raised to 1.
    static void SetResolution(int newWidth, int newHeight);
    static void Reset();
};

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout
