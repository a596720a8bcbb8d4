// A whole level of the game, played by the scripted player.
//
//   BM_FirstLevelPlayedByScriptedPlayer  boot to the first stage's start (not timed),
//                                        then every frame from there until the level's
//                                        gold is paid and the next scene loads
//
// Counters: frames of the level, microseconds per simulated 1/60 s frame, heap
// allocations per frame, and the process's peak resident memory in MB. Under callgrind
// with --collect-atstart=no only the level's frames are collected (FrameMeter.h).

#include "bench/FrameMeter.h"
#include "platform/backend/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "stage/level/StageBehaviour.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

void BM_FirstLevelPlayedByScriptedPlayer(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("sniper_level_bench_" + std::to_string(::getpid()));
    long long frames = 0;
    for (auto _ : state) {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        RunOptions options;
        options.dataFolder = data.string();
        Engine engine(HeadlessRunner::SettingsFor(options, "sniper_bench"));
        InputSystem input(engine);
        ScriptedInput touches;
        input.Attach(touches);
        ScriptedPlayer player(touches);
        engine.LoadFirstScene();
        const float step = engine.Settings().frameSeconds;
        for (int boot = 0; boot < 60 * 30 && !StageBehaviour::Get(); ++boot) {
            player.Think();
            engine.Step(step);
        }
        if (!StageBehaviour::Get()) {
            state.SkipWithError("the first stage never began");
            break;
        }
        frames = 0;
        const uint64_t allocationsBefore = FrameMeter::Allocations();
        const auto start = std::chrono::steady_clock::now();
        {
            const FrameMeter::Span measured;
            while (!(player.Played() >= 1 && player.Settled()) && player.IdleSeconds() < 120.0) {
                player.Think();
                engine.Step(step);
                ++frames;
            }
        }
        const auto stop = std::chrono::steady_clock::now();
        const uint64_t allocations = FrameMeter::Allocations() - allocationsBefore;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (player.Cleared() != 1) {
            state.SkipWithError(("the scripted player did not clear the level: " + player.Describe()).c_str());
            break;
        }
        input.Detach(touches);
        state.counters["us_per_frame"] = std::chrono::duration<double, std::micro>(stop - start).count() / static_cast<double>(frames);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["peak_MB"] = PeakMegabytes();
    Log::SetConsoleLevel(LogLevel::Info);
}
BENCHMARK(BM_FirstLevelPlayedByScriptedPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
