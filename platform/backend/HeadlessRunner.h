#pragma once
// The game's command line and its headless frame loop:
//   sniper [--headless] [--frames N | --seconds S] [--assets DIR] [--data DIR]
//          [--seed N] [--trace] [--screenshot FILE]
// Without --headless the game opens its window (the runner the program passes in,
// DesktopRunner for the game) where a display is named by the environment; without
// one it says so and fails, naming --headless.
// Without a scene to start it loads build scene 0. Headless frames run at a fixed
// time step: as fast as possible when a frame or second limit is given, else paced
// to real time until the game quits. --screenshot writes the window's last frame to
// a PNG file when the run ends.

#include "platform/loop/Engine.h"

#include <optional>
#include <string>
#include <vector>

struct RunOptions {
    bool headless = false;
    long long frames = -1;
    double seconds = -1.0;
    std::string assetsFolder;
    std::string dataFolder;
    uint32_t seed = 1;
    bool trace = false;
    std::string screenshot;   // PNG file for the window's last frame; empty for none
};

class HeadlessRunner {
public:
    // Parses the arguments; an error message when they are wrong.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    // The content folder to use: the option, else the installed one next to the
    // executable, else the source tree's.
    static std::string FindAssets(const std::string& option, const std::string& executablePath);
    // The user data folder: the option, else $XDG_DATA_HOME/sniper, else ~/.local/share/sniper.
    static std::string FindDataFolder(const std::string& option);
    static EngineSettings SettingsFor(const RunOptions& options, const std::string& executablePath);

    // Whether the environment names a display to open a window on.
    [[nodiscard]] static bool DisplayNamed();

    // Runs the game to its end; the process exit code.
    static int Run(const RunOptions& options, const std::string& executablePath);
    // Runs a game in a window to its end; the process exit code.
    using WindowRun = int (*)(const RunOptions& options, const std::string& executablePath);
    // The command line's run: headless, or in the window through `window` (a program
    // without one, nullptr, runs headless only).
    static int Main(int argc, char** argv, WindowRun window);
};
