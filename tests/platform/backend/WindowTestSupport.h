#pragma once
// Fixtures for the window tests: a display to open windows on, and a test that runs
// a content folder in a small window with a fresh player.

#include "platform/backend/desktop/DesktopRunner.h"
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class GameObject;

// The display named by the environment, else a virtual one started for these tests
// when Xvfb is installed. Software drawing either way, and a silent sound device. Only
// a machine with neither a display nor Xvfb skips the window tests; where Xvfb is
// installed (as in CI) a display that does not come up is a failure.
class TestDisplay {
public:
    enum class State { Usable, Absent, Broken };
    static TestDisplay& Get();
    [[nodiscard]] State Availability() const { return state; }
    [[nodiscard]] const std::string& Why() const { return why; }

    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

private:
    TestDisplay();
    static std::string FindProgram(const std::string& program);

    State state = State::Broken;
    std::string why;
    pid_t server = 0;
};

// A window of `width` x `height` on the content `Content()` gives (the game's own by
// default), its first scene loaded; skipped where no window can open.
class WindowTest : public ::testing::Test {
protected:
    virtual std::string Content() { return SNIPER_SOURCE_ASSETS; }
    void SetUp() override;
    void TearDown() override;

    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    void RunFrames(int frames);
    // The last drawn frame, RGBA rows from the bottom.
    std::vector<uint8_t> Frame();
    // The RGB of a screen pixel of a frame.
    static std::vector<int> RgbAt(const std::vector<uint8_t>& rgba, Vector2 pixel);
    // The object's rectangle in screen pixels.
    static Rect ScreenRectOf(const GameObject& object);

    static constexpr int width = 360;
    static constexpr int height = 640;
    std::filesystem::path data;
    DesktopRunner runner;
};
