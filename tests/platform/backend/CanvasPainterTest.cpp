#include "platform/backend/desktop/CanvasPainter.h"

#include "platform/scene/GameObject.h"
#include "tests/platform/backend/WindowTestSupport.h"

#include <gmock/gmock.h>

namespace {

// Images of the sprites over tests/content/textures' pictures in front of a blue
// backdrop: "Quad" (16 x 8) with its left half opaque grey (200, 200, 200) and its
// right half green at half alpha, "Edge" (2 x 1) an opaque white and a transparent
// black pixel.
class CanvasPainterTest : public WindowTest {
protected:
    std::string Content() override { return TestContent(); }
    static std::string TestContent() { return std::string(SNIPER_TEST_CONTENT) + "/textures"; }

    // A point of the object's screen rectangle, by fractions of its width and height.
    static Vector2 PointOf(const char* object, float u, float v) {
        const GameObject* found = GameObject::Find(object);
        if (!found) return Vector2(-1.0f);
        const Rect area = ScreenRectOf(*found);
        return Vector2(area.x + area.width * u, area.y + area.height * v);
    }
    // Each channel within `steps` of the wanted one.
    static testing::Matcher<std::vector<int>> Near(int r, int g, int b, int steps = 4) {
        const auto near = [steps](int want) { return testing::AllOf(testing::Ge(want - steps), testing::Le(want + steps)); };
        return testing::ElementsAre(near(r), near(g), near(b));
    }
};

TEST_F(CanvasPainterTest, ASpriteDrawsItsAreaTintedBlendedAndInItsShape) {
    RunFrames(2);
    const std::vector<uint8_t> frame = Frame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(width) * height * 4);

    // The left area times the colour (1, 0.5, 0); none of the green half bleeds in.
    EXPECT_THAT(RgbAt(frame, PointOf("Tinted", 0.5f, 0.5f)), Near(200, 100, 0));
    EXPECT_THAT(RgbAt(frame, PointOf("Tinted", 0.9f, 0.5f)), Near(200, 100, 0));
    // Half-transparent green over the blue backdrop.
    EXPECT_THAT(RgbAt(frame, PointOf("Blended", 0.5f, 0.5f)), Near(0, 128, 127));
    EXPECT_THAT(RgbAt(frame, PointOf("Blended", 0.1f, 0.5f)), Near(0, 128, 127));
    // A square area in a 240 x 100 rectangle: a 100 x 100 square in its middle.
    EXPECT_THAT(RgbAt(frame, PointOf("Kept", 0.5f, 0.5f)), Near(200, 200, 200));
    EXPECT_THAT(RgbAt(frame, PointOf("Kept", 0.3f, 0.5f)), Near(200, 200, 200));
    EXPECT_THAT(RgbAt(frame, PointOf("Kept", 0.2f, 0.5f)), Near(0, 0, 255)) << "left of the square";
    EXPECT_THAT(RgbAt(frame, PointOf("Kept", 0.8f, 0.5f)), Near(0, 0, 255)) << "right of the square";
    // Halfway from opaque white to transparent black, over blue: half white, half
    // blue. The transparent pixel's black must not darken it.
    EXPECT_THAT(RgbAt(frame, PointOf("Seam", 0.5f, 0.5f)), Near(128, 128, 255, 6));
    // A sprite whose picture did not load is a rectangle of the image's colour.
    EXPECT_THAT(RgbAt(frame, PointOf("Placeholder", 0.5f, 0.5f)), Near(255, 0, 0));
}

// Two cameras, each drawing its canvas after its scene: the first clears to green and
// its canvas holds "Red" over the left half; the later one clears nothing and its canvas,
// first in the file, holds "Blue" over the top half. A canvas whose camera is off holds
// "Yellow", an overlay "White".
class CanvasOrderTest : public WindowTest {
protected:
    std::string Content() override { return std::string(SNIPER_TEST_CONTENT) + "/cameras"; }
};

TEST_F(CanvasOrderTest, ALaterCameraCoversTheCanvasesOfTheOnesBeforeItAndEveryCanvasIsDrawnOnce) {
    RunFrames(2);
    const std::vector<uint8_t> frame = Frame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(width) * height * 4);
    const auto at = [&](float x, float y) { return RgbAt(frame, Vector2(x, y)); };
    EXPECT_THAT(at(width * 0.25f, height * 0.25f), testing::ElementsAre(255, 0, 0)) << "the first camera's canvas";
    EXPECT_THAT(at(width * 0.25f, height * 0.75f), testing::ElementsAre(0, 0, 255))
        << "the later camera's canvas lies over the first one's";
    EXPECT_THAT(at(width * 0.75f, height * 0.1f), testing::ElementsAre(0, 255, 0)) << "the first camera's clear colour";
    EXPECT_THAT(at(width * 0.5f + 90.0f, height * 0.5f - 150.0f), testing::ElementsAre(255, 255, 0))
        << "a canvas whose camera is off is drawn last";
    EXPECT_THAT(at(width * 0.5f - 120.0f, height * 0.5f + 250.0f), testing::ElementsAre(255, 255, 255))
        << "the overlay";
}

}  // namespace
