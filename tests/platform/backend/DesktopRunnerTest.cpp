/*
 * Runs the real game in a desktop window and checks input, drawing and the ad overlay from
 * outside. Display finds or starts an X display once per process; the fixture then opens a
 * DesktopRunner on an empty data folder and loads the first scene. Tests push SDL events into the
 * queue, advance with runner.Frame() so that the events are handled, then look at Input, the scene
 * or the pixels read back. Mouse points, rectangles and frame rows share the game's screen
 * coordinates, with y counted upwards; Mouse converts them for SDL.
 */
#include "platform/backend/desktop/DesktopRunner.h"

#include "framework/components/UserInterface.h"
#include "platform/backend/desktop/AdOverlay.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

// Handed to posix_spawn so that the display server inherits this process's environment.
extern char** environ;

// D-Bus and the GL driver keep a few blocks of their own for the life of the
// process; they are none of ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this hook up by its C name. Each line is a pattern matched against the
    // function, file and module names in a leak's stack.
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n";
}

namespace {

// A display for the window: the one named by the environment, else a virtual one
// started for these tests when Xvfb is installed. Software drawing either way, and
// a silent sound device. Only a machine with neither a display nor Xvfb skips the
// window tests; where Xvfb is installed (as in CI) a display that does not come up
// is a failure.
class Display {
public:
    // Made at the first call and destroyed at process exit, so the tests of one process share a
    // single server.
    static Display& Get() {
        static Display display;
        return display;
    }
    // Absent makes SetUp skip the test, Broken makes it fail; Why() holds the reason for either.
    enum class State { Usable, Absent, Broken };
    [[nodiscard]] State Availability() const { return state; }
    [[nodiscard]] const std::string& Why() const { return why; }

    ~Display() {
        // Zero means no server was started here. The check matters because kill with pid 0 would
        // signal this whole process group.
        if (server <= 0) return;
        kill(server, SIGTERM);
        // Reaps the child, which would otherwise stay a zombie while this process lives.
        waitpid(server, nullptr, 0);
    }

private:
    // Tries the named display first, then Xvfb. The environment variables are set before a window
    // is opened, as the GL and SDL libraries read them when they start up.
    Display() {
        // The GL driver is loaded when a window opens and unloaded when it closes; kept
        // loaded, its own blocks stay named in the leak report (and are suppressed).
        for (const char* library : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (DesktopWindow::DisplayNamed()) {
            state = State::Usable;
            return;
        }
        const std::string xvfb = FindProgram("Xvfb");
        if (xvfb.empty()) {
            state = State::Absent;
            why = "no display (DISPLAY is unset) and no Xvfb to start one";
            return;
        }
        // Set before the attempt, so that the early returns below count as failures; success
        // replaces it on the last line.
        state = State::Broken;
        // A number from 70 to 269 taken from the process id, so that test processes running side
        // by side rarely meet: pid 12345 gives 70 + 145, display ":215".
        const int number = 70 + static_cast<int>(getpid() % 200);
        const std::string name = ":" + std::to_string(number);
        std::vector<std::string> arguments{xvfb, name, "-screen", "0", "1280x1400x24", "-nolisten", "tcp"};
        // These pointers lead into the strings of `arguments`, which must stay alive and unchanged
        // until the spawn. The null pointer added after them ends the list, as posix_spawn
        // requires.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // posix_spawn does not search PATH, hence the full path from FindProgram. It returns an
        // error number, with 0 for success.
        if (posix_spawn(&server, xvfb.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            why = "Xvfb does not start";
            return;
        }
        // An X server creates this socket when it begins to accept clients, so its appearance is
        // the sign that a window can be opened. The loop waits up to 100 times 50 ms, 5 s in all.
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(socket)) {
            why = "Xvfb started but its display " + name + " did not appear";
            return;
        }
        // Named only once the socket is there; SDL takes the display from this variable when the
        // window opens.
        setenv("DISPLAY", name.c_str(), 1);
        state = State::Usable;
    }
    // Returns the first executable match in PATH order, or an empty string.
    static std::string FindProgram(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::string folders = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= folders.size()) {
            // Without a further colon, find gives npos and min turns it into the text's end. For
            // "/usr/bin:/bin" the pieces are 0 to 8 and 9 to 13; then start becomes 14, beyond the
            // size of 13, and the loop ends.
            const size_t end = std::min(folders.find(':', start), folders.size());
            const std::string candidate = folders.substr(start, end - start) + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            start = end + 1;
        }
        return {};
    }

    State state = State::Broken;
    std::string why;
    // Process id of the Xvfb started here, 0 while there is none.
    pid_t server = 0;
};

// The game in a small window on its own content, with a fresh player.
class DesktopRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP and FAIL both return from SetUp, so these cases do not fall through, and
        // GoogleTest then leaves out the test body.
        switch (Display::Get().Availability()) {
            case Display::State::Usable: break;
            case Display::State::Absent: GTEST_SKIP() << "the window cannot open here: " << Display::Get().Why();
            case Display::State::Broken: FAIL() << "Xvfb is installed but no display came up: " << Display::Get().Why();
        }
        // Named by process id so that parallel runs do not share it, and emptied first because a
        // killed run may have left a player's data behind.
        data = std::filesystem::temp_directory_path() / ("sniper-desktop-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        // Points the preferences into the same folder before the runner opens, so that the tests
        // start without saved progress.
        setenv("SNIPER_PREFS_FILE", (data / "prefs.sqlite").c_str(), 1);
        RunOptions options;
        options.assetsFolder = SNIPER_SOURCE_ASSETS;
        options.dataFolder = data.string();
        std::string error;
        ASSERT_TRUE(runner.Open(options, "sniper", {.width = width, .height = height, .visible = true,
                                                    .sound = false, .launchUrls = false},
                                error))
            << error;
        ASSERT_TRUE(runner.GameEngine().LoadFirstScene());
    }
    // GoogleTest calls this after a skipped SetUp too; `data` is then still empty and nothing is
    // deleted.
    void TearDown() override {
        unsetenv("SNIPER_PREFS_FILE");
        std::filesystem::remove_all(data);
    }

    // Asks before each frame and once more after the last, so a condition that already holds costs
    // no frame and one reached in the final frame still counts.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            runner.Frame();
        }
        return done();
    }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) runner.Frame();
    }
    std::vector<uint8_t> Frame() {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(runner.ReadFrame(rgba));
        return rgba;
    }
    // A press or release of the left button at a screen pixel, through SDL's queue.
    void Mouse(Vector2 pixel, bool down) {
        // The window's size in SDL units can differ from the Screen's pixels, so both axes are
        // scaled. SDL counts y downwards, so it is flipped: with both sizes 360 x 640, pixel (180,
        // 128) becomes (180, 512). The event takes effect in the next runner.Frame().
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(runner.Window(), &windowWidth, &windowHeight);
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(runner.Window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(pixel.x * static_cast<float>(windowWidth) / static_cast<float>(Screen::width));
        event.button.y = static_cast<int>((static_cast<float>(Screen::height) - pixel.y) *
                                          static_cast<float>(windowHeight) / static_cast<float>(Screen::height));
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static Rect ScreenRectOf(const GameObject& object) {
        const auto* area = dynamic_cast<const RectTransform*>(&object.transform());
        // An object without a RectTransform has no screen area and gives an empty rectangle.
        if (!area) return {};
        Vector3 corners[4];
        area->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right.
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // Samples every seventh pixel and ignores alpha, so the result is a lower bound. A 360 x 640
    // frame gives 32915 samples.
    static size_t DistinctColours(const std::vector<uint8_t>& rgba) {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
            colours.insert(static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2]);
        return colours.size();
    }
    // The share of the pixels of `area` (clipped to the screen) that differ clearly
    // between two frames.
    static float ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Rect area) {
        // Both frames must have the Screen's size with four bytes per pixel, since the index below
        // is computed from Screen::width for either.
        const int x0 = std::max(0, static_cast<int>(area.xMin())), y0 = std::max(0, static_cast<int>(area.yMin()));
        const int x1 = std::min(Screen::width, static_cast<int>(area.xMax()));
        const int y1 = std::min(Screen::height, static_cast<int>(area.yMax()));
        long changed = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(Screen::width) + x) * 4;
                int difference = 0;
                for (int c = 0; c < 3; ++c) difference += std::abs(a[at + c] - b[at + c]);
                // The three channel differences are added up: 8 in each makes 24 and does not
                // count, 25 in total does. This ignores slight shading noise.
                changed += difference > 24 ? 1 : 0;
                ++all;
            }
        // An area that is empty or wholly off the screen counts as unchanged instead of dividing
        // by zero.
        return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
    }

    static constexpr int width = 360;
    static constexpr int height = 640;
    std::filesystem::path data;
    DesktopRunner runner;
};

TEST_F(DesktopRunnerTest, ThePlayerPressesOnTheShootStartAndLooksThroughTheScope) {
    EXPECT_EQ(Application::platform, RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Screen::width, width);
    EXPECT_EQ(Screen::height, height);
    // The stage needs time to load and to run its opening; the press is tried once it has run for
    // more than 1.5 s and the element is active.
    ASSERT_TRUE(RunUntil(
        [] {
            const StageBehaviour* stage = StageBehaviour::Get();
            const GameObject* start = GameObject::Find("ShootStart");
            return stage && stage->Since() > 1.5f && start && start->activeInHierarchy() && UserInterface::Is();
        },
        900))
        << "the first stage did not come up";
    ASSERT_FALSE(InterfaceEventListener::IsScope());
    // Taken before the press, because it is the picture the scoped one is compared with.
    const std::vector<uint8_t> unscoped = Frame();
    ASSERT_EQ(unscoped.size(), static_cast<size_t>(width) * height * 4);
    EXPECT_GE(DistinctColours(unscoped), 6u) << "the stage's frame is nearly blank";

    // A point where the shoot-start element is in front (the crosshair and the
    // buttons lie over parts of it).
    GameObject* shootStart = GameObject::Find("ShootStart");
    const Rect area = ScreenRectOf(*shootStart);
    // Tries the 49 inner points of an 8 x 8 division and keeps the first where the element is the
    // front hit. A fixed point such as the centre could lie under another element and send the
    // press there.
    std::optional<Vector2> point;
    for (int row = 1; row < 8 && !point; ++row)
        for (int column = 1; column < 8 && !point; ++column) {
            const Vector2 candidate(area.x + area.width * static_cast<float>(column) / 8.0f,
                                    area.y + area.height * static_cast<float>(row) / 8.0f);
            const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(candidate);
            if (!hits.empty() && hits.front().gameObject.Get() == shootStart) point = candidate;
        }
    ASSERT_TRUE(point) << "the shoot-start element is covered everywhere";
    // The button stays down until the scoped picture has been read; the release comes at the end
    // of the test.
    Mouse(*point, true);
    runner.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    ASSERT_TRUE(RunUntil([] { return InterfaceEventListener::IsScope(); }, 60)) << "the press did not open the scope";
    RunFrames(30);
    GameObject* scope = InterfaceEventListener::GetScope();
    ASSERT_TRUE(scope && scope->activeInHierarchy());
    const std::vector<uint8_t> scoped = Frame();
    EXPECT_GE(DistinctColours(scoped), 3u);
    // The overlay covers its area with the scope's frame, and the zoomed view inside
    // it is another picture than the open one.
    EXPECT_GT(ChangedShare(unscoped, scoped, ScreenRectOf(*scope)), 0.3f);
    Mouse(*point, false);
    RunFrames(2);
}

TEST_F(DesktopRunnerTest, EscapeIsTheBackKey) {
    RunFrames(2);
    SDL_Event event{};
    // No release follows, so after one frame the key must be both newly pressed and held.
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(runner.Window());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    runner.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(DesktopRunnerTest, AnAdCoversTheGameUntilItsCloseButtonSkipsIt) {
    // Long enough that the ad does not run out during the few frames of this test; its end then
    // comes from the close button.
    PublisherSdk::Settings().rewardedSeconds = 30.0f;
    ASSERT_TRUE(RunUntil([] { return PublisherSdk::IsRewardedVideoAvailable(); }, 300));
    const std::vector<uint8_t> before = Frame();
    ASSERT_TRUE(PublisherSdk::ShowRewardedVideo("DesktopTest"));
    RunFrames(3);
    ASSERT_TRUE(AdOverlay::IsShown());
    const std::vector<uint8_t> covered = Frame();
    EXPECT_GT(ChangedShare(before, covered, {0, 0, static_cast<float>(width), static_cast<float>(height)}), 0.5f);
    const Rect close = AdOverlay::CloseButton(width, height);

    // A press beside the button reaches neither the game nor the button.
    Mouse({static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.2f}, true);
    runner.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Mouse({static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.2f}, false);
    RunFrames(2);
    EXPECT_TRUE(AdOverlay::IsShown());

    // Both events wait in the queue for the same frame, so this also covers a click shorter than
    // one frame.
    Mouse(close.center(), true);
    Mouse(close.center(), false);
    ASSERT_TRUE(RunUntil([] { return !PublisherSdk::IsShowingAd(); }, 30));
    const std::vector<std::string>& calls = PublisherSdk::Calls();
    // Skipping must end the ad without the reward callback, or the player would be paid for an ad
    // not watched.
    EXPECT_THAT(calls, testing::Contains("EndAd(skipped)"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::HasSubstr("RewardedVideoRewarded"))));
}

}  // namespace
