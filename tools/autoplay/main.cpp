// autoplay: the game headless, played by the scripted player.
//   autoplay --levels N [--data DIR] [--seed N] [--trace] [--assets DIR] [--scene NAME] [--watch-ads]
//            [--clock "YYYY-MM-DD hh:mm:ss"] [--challenge] [--shop]
// --shop opens the shop once a level where the HUD offers it and equips a skin there.
// --challenge goes into the challenge run whenever the HUD offers it (from stage 6).
// --scene NAME plays the rounds of that scene instead of the first scene of the build
// list (the starter template's); --watch-ads takes the rewards' videos the player
// declines otherwise; --clock starts the engine's clock at that local date and time
// and runs it on with the game.
// Plays N levels from the stored level and quits once the last one's outcome is
// final. Exits with 1 when the player makes no progress for a long while (a level it
// cannot play), 2 on wrong arguments.
#include "framework/data/DateStamp.h"
#include "platform/backend/HeadlessRunner.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/loop/Time.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* usage =
    "usage: autoplay --levels N [--data DIR] [--seed N] [--trace] [--assets DIR] [--scene NAME] [--watch-ads]\n"
    "                [--clock \"YYYY-MM-DD hh:mm:ss\"] [--challenge] [--shop]";
// Game seconds without a shot, a level or a pressed button before the run gives up.
constexpr double kStuckSeconds = 120.0;

int Fail(const std::string& message) {
    std::fprintf(stderr, "autoplay: %s\n%s\n", message.c_str(), usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    int levels = -1;
    std::string scene;
    bool watchAds = false;
    bool challenge = false;
    bool shop = false;
    std::optional<std::time_t> clock;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--scene") {
            if (i + 1 >= argc || *argv[i + 1] == '\0') return Fail("--scene needs a scene name");
            scene = argv[++i];
            continue;
        }
        if (argument == "--watch-ads") {
            watchAds = true;
            continue;
        }
        if (argument == "--shop") {
            shop = true;
            continue;
        }
        if (argument == "--challenge") {
            challenge = true;
            continue;
        }
        if (argument == "--clock") {
            if (i + 1 >= argc) return Fail("--clock needs a date and time");
            clock = DateStamp::Read(argv[++i]);
            if (!clock) return Fail("--clock needs a local date and time as \"YYYY-MM-DD hh:mm:ss\"");
            continue;
        }
        if (argument != "--levels") {
            rest.push_back(argument);
            continue;
        }
        if (i + 1 >= argc) return Fail("--levels needs a value");
        char* end = nullptr;
        const long value = std::strtol(argv[++i], &end, 10);
        if (*argv[i] == '\0' || *end != '\0' || value < 0 || value > 100000) return Fail("--levels needs a whole number");
        levels = static_cast<int>(value);
    }
    if (levels < 0) return Fail("--levels is required");
    std::string error;
    const auto options = HeadlessRunner::Parse(rest, error);
    if (!options) return Fail(error);
    if (options->frames >= 0 || options->seconds >= 0) return Fail("autoplay runs until its levels are played");

    Trace::SetEnabled(options->trace);
    Engine engine(HeadlessRunner::SettingsFor(*options, argv[0]));
    InputSystem input(engine);
    ScriptedInput touches;
    input.Attach(touches);
    ScriptedPlayer player(touches, options->seed);
    player.WatchAds(watchAds);
    player.TakeChallenges(challenge);
    player.VisitShops(shop);
    // The clock runs on from its start with the game's own time.
    const auto setClock = [&] {
        if (clock) Clock::Set(*clock + static_cast<std::time_t>(Time::unscaledTimeAsDouble));
    };
    setClock();
    if (scene.empty()) {
        if (!engine.LoadFirstScene()) return 1;
    } else {
        SceneManager::LoadScene(scene);
    }
    int code = 0;
    while (!(player.Played() >= levels && player.Settled()) && !Application::IsQuitRequested()) {
        if (player.IdleSeconds() > kStuckSeconds) {
            Log::Error("autoplay: no progress for %.0f s, %s; giving up", kStuckSeconds, player.Describe().c_str());
            code = 1;
            break;
        }
        player.Think();
        setClock();
        engine.Step(engine.Settings().frameSeconds);
    }
    input.Detach(touches);
    engine.Shutdown();
    return code;
}
