/*
 * Derives the orientation from the stored shape on each call, so the two cannot disagree; a square
 * screen counts as portrait.
 */
#include "platform/loop/Screen.h"

ScreenOrientation Screen::orientation() {
    return shape.width > shape.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetResolution(int newWidth, int newHeight) {
    shape.width = newWidth < 1 ? 1 : newWidth;
    shape.height = newHeight < 1 ? 1 : newHeight;
}

void Screen::Reset() {
    shape = ScreenShape{};
    sleepTimeout = SleepTimeout::SystemSetting;
}
