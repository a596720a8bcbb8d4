#include "platform/loop/Time.h"

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = fixedTime = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    frameCount = 0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
}
