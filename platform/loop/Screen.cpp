#include "platform/loop/Screen.h"

ScreenOrientation Screen::orientation() {
    return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetResolution(int newWidth, int newHeight) {
    width = newWidth < 1 ? 1 : newWidth;
    height = newHeight < 1 ? 1 : newHeight;
}

void Screen::Reset() {
    width = 1080;
    height = 1920;
    dpi = 420.0f;
    sleepTimeout = SleepTimeout::SystemSetting;
}
