#pragma once
// A developer's key: F1 saves a picture of the screen as "screenshot<n>.png" in the
// game's data folder, n the first count from `screenshotCount` on that names no file
// there yet. A frame without the key costs one key test.

#include "platform/scene/Behaviour.h"

#include <string>

class TakeScreenshot : public Behaviour {
public:
    int screenshotCount = 0;   // where the search for a free file name starts; kept between presses
    std::string imagePath;     // the last picture's file: the data folder and the file name

    // Saves the screen now; false with a log line when the file cannot be written.
    bool Capture();

protected:
    void Tick() override;
};
