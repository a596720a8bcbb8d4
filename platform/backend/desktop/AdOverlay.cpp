/*
 * Covers the screen while PublisherSdk has an ad open and turns a press on the close button into
 * the ad's early end. Press and Draw both take the button from CloseButton, so the area that
 * reacts is the area painted as long as both get the same screen size. The ad's state stays in the
 * SDK and is asked for on each call.
 */
#include "platform/backend/desktop/AdOverlay.h"

#include "platform/backend/desktop/CanvasPainter.h"
#include "platform/sdk/PublisherSdk.h"

#include <algorithm>
#include <cmath>

bool AdOverlay::IsShown() { return PublisherSdk::IsShowingAd(); }

Rect AdOverlay::CloseButton(int width, int height) {
    // The shorter side sets the size, with a floor of 48 pixels. At 1280 x 720 the side is 86.4
    // and the margin 25.92, so the square starts at (1167.68, 607.68).
    const float side = std::max(48.0f, static_cast<float>(std::min(width, height)) * 0.12f);
    const float margin = side * 0.3f;
    return {static_cast<float>(width) - side - margin, static_cast<float>(height) - side - margin, side, side};
}

bool AdOverlay::Press(Vector2 pixel, int width, int height) {
    if (!IsShown()) return false;
    const Rect button = CloseButton(width, height);
    if (pixel.x >= button.xMin() && pixel.x <= button.xMax() && pixel.y >= button.yMin() && pixel.y <= button.yMax())
        PublisherSdk::EndAd(false);
    return true;
}

void AdOverlay::Draw(CanvasPainter& painter, int width, int height) {
    SdkAdView ad;
    if (!PublisherSdk::FindOpenAd(ad)) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const int large = std::max(12, static_cast<int>(std::min(w, h) * 0.2f));
    const int small = std::max(10, large / 4);
    painter.Begin(width, height);
    painter.FillRect({0, 0, w, h}, {0.08f, 0.08f, 0.1f, 1.0f});
    painter.DrawText("AD", {0, h * 0.5f, w, h * 0.25f}, large, true, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
    // What a player would see: the kind of advert, never the game's placement names.
    painter.DrawText(ad.rewarded ? "Video" : "Advert", {0, h * 0.42f, w, h * 0.08f}, small, false, {0.8f, 0.8f, 0.8f, 1},
                     TextAnchor::MiddleCenter);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
    painter.DrawText(std::to_string(seconds), {0, h * 0.3f, w, h * 0.12f}, large / 2, true, {1, 0.85f, 0.3f, 1},
                     TextAnchor::MiddleCenter);
    const Rect button = CloseButton(width, height);
    painter.FillRect(button, {0.85f, 0.85f, 0.85f, 1});
    painter.DrawText("X", button, static_cast<int>(button.height * 0.6f), true, {0.1f, 0.1f, 0.1f, 1},
                     TextAnchor::MiddleCenter);
}
