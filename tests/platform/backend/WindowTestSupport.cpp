/*
 * Gives window tests a display and a running game, with helpers to advance frames and read pixels.
 * TestDisplay settles once per process whether a window can open, starting Xvfb if needed;
 * WindowTest::SetUp acts on that answer, opens the runner on the folder named by Content() and
 * loads the first scene. A test then runs frames, takes one picture with Frame() and looks up
 * points of it with RgbAt, often at places found through ScreenRectOf.
 */
#include "tests/platform/backend/WindowTestSupport.h"

#include "tools/autoplay/ScriptedPlayer.h"

#include "platform/scene/GameObject.h"
#include "platform/loop/Screen.h"
#include "platform/ui/RectTransform.h"

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

// D-Bus and the GL driver keep a few blocks of their own for the life of the
// process; they are none of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n";
}

// A function-local static: the display is set up at the first call, and a server started for it is
// stopped at process exit.
TestDisplay& TestDisplay::Get() {
    static TestDisplay display;
    return display;
}

TestDisplay::~TestDisplay() {
    // Guards against kill with pid 0, which would signal this process's own group.
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

// The spawn failure and the timeout set only `why`, so `state` then keeps its initial value; it
// becomes Usable at once for a named display, or at the very end for a started one.
TestDisplay::TestDisplay() {
    // The GL driver is loaded when a window opens and unloaded when it closes; kept
    // loaded, its own blocks stay named in the leak report (and are suppressed).
    for (const char* library : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (HeadlessRunner::DisplayNamed()) {
        state = State::Usable;
        return;
    }
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
        state = State::Absent;
        why = "no display (DISPLAY is unset) and no Xvfb to start one";
        return;
    }
    // Gives 70 to 269 depending on the process id, which keeps parallel test programs mostly
    // apart.
    const int number = 70 + static_cast<int>(getpid() % 200);
    const std::string name = std::string(":").append(std::to_string(number));
    std::vector<std::string> arguments{xvfb, name, "-screen", "0", "1280x1400x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // Ends the argument list; the pointers before it refer to the strings in `arguments`, which
    // must not change before the spawn.
    argv.push_back(nullptr);
    if (posix_spawn(&server, xvfb.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        why = "Xvfb does not start";
        return;
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    // Waits at most 5 s, in steps of 50 ms, for the server's socket to appear.
    for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(socket)) {
        why = "Xvfb started but its display " + name + " did not appear";
        return;
    }
    // Set last, when the server can take connections, so that a failed start leaves DISPLAY as it
    // was.
    setenv("DISPLAY", name.c_str(), 1);
    state = State::Usable;
}

std::string TestDisplay::FindProgram(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        // The last folder has no colon after it: npos is cut to the size, start then passes the
        // size and the loop ends.
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

void WindowTest::SetUp() {
    // The skip and failure macros return, so no folder is made and no window opened in those
    // cases.
    switch (TestDisplay::Get().Availability()) {
        case TestDisplay::State::Usable: break;
        case TestDisplay::State::Absent: GTEST_SKIP() << "the window cannot open here: " << TestDisplay::Get().Why();
        case TestDisplay::State::Broken: FAIL() << "Xvfb is installed but no display came up: " << TestDisplay::Get().Why();
    }
    data = std::filesystem::temp_directory_path() / ("sniper-desktop-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    // Comes before Open, so that the runner starts with this test's preferences file in place.
    setenv("SNIPER_PREFS_FILE", (data / "prefs.sqlite").c_str(), 1);
    RunOptions options;
    options.assetsFolder = Content();
    options.dataFolder = data.string();
    std::string error;
    ASSERT_TRUE(runner.Open(options, "sniper",
                            {.width = width, .height = height, .visible = true, .sound = false, .launchUrls = false},
                            error))
        << error;
    ASSERT_TRUE(runner.GameEngine().LoadFirstScene());
}

void WindowTest::TearDown() {
    unsetenv("SNIPER_PREFS_FILE");
    std::filesystem::remove_all(data);
}

// The condition is tested before each frame and once after the last, so at most maxFrames frames
// run.
bool WindowTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        runner.Frame();
    }
    return done();
}

void WindowTest::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) runner.Frame();
}

std::vector<uint8_t> WindowTest::Frame() {
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(runner.ReadFrame(rgba));
    return rgba;
}

// Points off the screen are moved to the nearest edge pixel: in a 360-wide frame (360, 10) reads x
// 359, at byte (10 * 360 + 359) * 4 = 15836. A frame too short for the pixel gives an empty list,
// which fails a three-channel matcher instead of reading past the end.
std::vector<int> WindowTest::RgbAt(const std::vector<uint8_t>& rgba, Vector2 pixel) {
    const int x = std::clamp(static_cast<int>(pixel.x), 0, Screen::width - 1);
    const int y = std::clamp(static_cast<int>(pixel.y), 0, Screen::height - 1);
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(Screen::width) + static_cast<size_t>(x)) * 4;
    if (at + 2 >= rgba.size()) return {};
    return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

// An object for which no rectangle is found gives a default Rect, so callers need not handle an
// optional.
Rect WindowTest::ScreenRectOf(const GameObject& object) { return ScriptedPlayer::ScreenRectOf(object).value_or(Rect{}); }
