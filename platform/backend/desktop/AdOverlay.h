#pragma once
// AdOverlay: what the window shows while the simulated publisher's SDK plays an ad:
// a plain full-screen cover with "AD", the kind of ad, a countdown of its play time
// and a close button. Closing before the end skips the ad (no reward); an ad left to
// run ends as the SDK's settings decide. While it shows, the pointer reaches only it.

#include "platform/core/Geometry.h"
#include "platform/core/Math.h"

class CanvasPainter;

class AdOverlay {
public:
    // An ad is open, so the overlay covers the screen.
    [[nodiscard]] static bool IsShown();
    // The close button's area on a screen of that size, pixels from the bottom left.
    [[nodiscard]] static Rect CloseButton(int width, int height);
    // A press at `pixel` while the overlay shows: closes the ad when it is on the
    // button. True when the overlay took the press (it takes every press while shown).
    static bool Press(Vector2 pixel, int width, int height);
    static void Draw(CanvasPainter& painter, int width, int height);
};
