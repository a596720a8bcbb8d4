/*
 * Turns the command line into run options, and these with the environment into engine settings,
 * then either steps the engine without a window or hands over to the window function given to
 * Main. Run loads the first scene and advances the engine by a fixed frame time until a frame
 * limit, a time limit or a quit request ends the loop. With a limit it runs as fast as it can;
 * without one it keeps pace with real time. Wrong arguments end with 2, and a start that cannot go
 * ahead ends with 1.
 */
#include "platform/backend/HeadlessRunner.h"

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

// A finite number: "nan" and "inf", which strtod reads, are refused too.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod leaves end at the first character it cannot use, so "12x" stops at the x and "abc" at
    // the a, and both are refused. An empty text would pass that test and needs its own.
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

// The frame limit's largest value; larger ones would not fit a frame count.
constexpr double maximumFrames = 1e15;

const char* usage =
    "usage: sniper [--headless] [--frames N | --seconds S] [--assets DIR] [--data DIR] [--seed N] [--trace]\n"
    "              [--screenshot FILE]";

}  // namespace

std::optional<RunOptions> HeadlessRunner::Parse(const std::vector<std::string>& arguments, std::string& error) {
    RunOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop's own index on, so the value is not read again as an option. It takes
        // whatever comes next, even a text that begins with dashes.
        const auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        double number = 0;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--frames") {
            if (!value(text)) return std::nullopt;
            // The range is checked before the cast below, as converting a double that does not fit
            // is undefined. "1e3" passes as 1000, and 10.5 fails against its floor of 10.
            if (!ParseNumber(text, number) || number < 0 || number > maximumFrames || number != std::floor(number)) {
                error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
            options.frames = static_cast<long long>(number);
        } else if (argument == "--seconds") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, number) || number < 0) {
                error = "--seconds needs a number of seconds";
                return std::nullopt;
            }
            options.seconds = number;
        } else if (argument == "--seed") {
            if (!value(text)) return std::nullopt;
            // The bounds stand first so that the cast is reached only by values that fit. 7.5
            // becomes 7, no longer equals itself and is refused.
            if (!ParseNumber(text, number) || number < 0 || number > 4294967295.0 ||
                number != static_cast<double>(static_cast<uint32_t>(number))) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (argument == "--assets" || argument == "--data") {
            // Binding the target first lets both folder options share the checks below.
            std::string& folder = argument == "--assets" ? options.assetsFolder : options.dataFolder;
            if (!value(folder)) return std::nullopt;
            // An empty folder would quietly mean the default one: the real content or user store.
            if (folder.empty()) {
                error = argument + " needs a folder, not an empty text";
                return std::nullopt;
            }
        } else if (argument == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return options;
}

std::string HeadlessRunner::FindAssets(const std::string& option, const std::string& executablePath) {
    if (!option.empty()) return option;
    std::error_code error;
    // Links are resolved, so a program started through one looks beside its real place:
    // /opt/g/bin/sniper leads to /opt/g/share/sniper/assets. The error argument keeps a failed
    // lookup from throwing.
    const std::filesystem::path executable = std::filesystem::weakly_canonical(executablePath, error);
    const std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "sniper" / "assets";
    // Only a folder that holds build.json counts as installed; otherwise the path built into the
    // program is used.
    if (std::filesystem::exists(installed / "build.json", error)) return installed.string();
    return SNIPER_SOURCE_ASSETS;
}

std::string HeadlessRunner::FindDataFolder(const std::string& option) {
    if (!option.empty()) return option;
    // A variable that is set but empty counts as unset; otherwise the data would land in "/sniper"
    // at the root. The last resort below is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sniper";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sniper";
    return ".sniper-data";
}

EngineSettings HeadlessRunner::SettingsFor(const RunOptions& options, const std::string& executablePath) {
    EngineSettings settings;
    settings.assetsFolder = FindAssets(options.assetsFolder, executablePath);
    settings.dataFolder = FindDataFolder(options.dataFolder);
    // The store's file may be moved elsewhere by the environment.
    const char* prefsFile = std::getenv("SNIPER_PREFS_FILE");
    // Built on the data folder, which therefore has to be settled first.
    settings.prefsPath = prefsFile && *prefsFile ? prefsFile : settings.dataFolder + "/prefs.sqlite";
    settings.seed = options.seed;
    return settings;
}

int HeadlessRunner::Run(const RunOptions& options, const std::string& executablePath) {
    // Switched before the engine is built, so its construction already runs under the chosen
    // setting.
    Trace::SetEnabled(options.trace);
    Engine engine(SettingsFor(options, executablePath));
    InputSystem input(engine);
    if (!engine.LoadFirstScene()) return 1;
    const bool limited = options.frames >= 0 || options.seconds >= 0;
    const float frameSeconds = engine.Settings().frameSeconds;
    // Wake-up times are added up from this one moment, not from the end of each frame, so small
    // delays do not pile up. After a slow frame the sleeps shrink or vanish until the schedule is
    // caught up.
    auto next = std::chrono::steady_clock::now();
    for (long long frame = 0;; ++frame) {
        // Tested before the step, so a limit of 0 runs no frame at all; a negative value means no
        // limit.
        if (options.frames >= 0 && frame >= options.frames) break;
        // The small allowance absorbs rounding in summed times: ten steps of 0.1 add up to
        // 0.9999999999999999 in doubles, which would miss a limit of 1 and cost another frame.
        if (options.seconds >= 0 && Time::unscaledTimeAsDouble + 1e-9 >= options.seconds) break;
        if (Application::IsQuitRequested()) break;
        engine.Step(frameSeconds);
        if (!limited) {
            next += std::chrono::microseconds(static_cast<long long>(frameSeconds * 1e6));
            std::this_thread::sleep_until(next);
        }
    }
    engine.Shutdown();
    return 0;
}

bool HeadlessRunner::DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // One of the two is enough. This shows only that a display is named, not that it can be
    // opened.
    return (x11 && *x11) || (wayland && *wayland);
}

int HeadlessRunner::Main(int argc, char** argv, WindowRun window) {
    // The first entry is the program's own path; it is left out of the options and passed on
    // separately for the asset search.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = Parse(arguments, error);
    if (!options) {
        std::fprintf(stderr, "sniper: %s\n%s\n", error.c_str(), usage);
        return 2;
    }
    const RunOptions& run = *options;
    // Decided before the window and display checks, so a headless run needs neither.
    if (run.headless) {
        if (!run.screenshot.empty()) std::fprintf(stderr, "sniper: --screenshot needs the window; ignored\n");
        return Run(run, argv[0]);
    }
    if (!window) {
        std::fprintf(stderr, "sniper: this program has no window; run it with --headless\n");
        return 1;
    }
    if (!DisplayNamed()) {
        std::fprintf(stderr,
                     "sniper: no display to open the game's window in (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it without a window with: sniper --headless [--frames N | --seconds S]\n");
        return 1;
    }
    return window(run, argv[0]);
}
