/*
 * Reads the UI size from the main UI's canvas and derives scale factors from the screen's pixel
 * size.
 */
#include "framework/ui/ScreenInterface.h"

#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/loop/Screen.h"

#include <algorithm>

float ScreenInterface::Width() {
    CanvasBehaviour* canvas = MainUI::Canvas();
    return canvas ? canvas->Width() : 0.0f;
}

float ScreenInterface::Height() {
    CanvasBehaviour* canvas = MainUI::Canvas();
    return canvas ? canvas->Height() : 0.0f;
}

// A 1080 x 1920 screen gives 0.948 by width and 1.067 by height, so the result is 0.948.
float ScreenInterface::GetScreenSize() {
    const float byWidth = Screen::width != 0 ? fStandardWidth / static_cast<float>(Screen::width) : 0.0f;
    const float byHeight = Screen::height != 0 ? fStandardHeight / static_cast<float>(Screen::height) : 0.0f;
    return std::min(byWidth, byHeight);
}

// Height plays no part: a screen 2048 wide gives 0.5 at any height.
float ScreenInterface::GetScreenRate() {
    return Screen::width != 0 ? fStandardWidth / static_cast<float>(Screen::width) : 0.0f;
}
