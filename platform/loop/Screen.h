#pragma once
// The screen the game draws on. Never zero-sized; headless it is 1080 x 1920
// portrait unless a test or the window sets it, and the orientation always agrees
// with its shape.

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 420.0f;
    // SleepTimeout::NeverSleep keeps the screen awake.
    static inline int sleepTimeout = -2;
    [[nodiscard]] static ScreenOrientation orientation();
    // Sizes below 1 are raised to 1.
    static void SetResolution(int newWidth, int newHeight);
    static void Reset();
};

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout
