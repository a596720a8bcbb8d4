// The first stage standing idle: nobody touches the screen.
//
//   BM_IdleStageFrame  boot to the first stage and let it settle (not timed), then
//                      one Engine::Step per iteration
//
// Counters: heap allocations per frame (counted by the bench binary's operator new).
// Instructions per frame: run under callgrind with --collect-atstart=no (FrameMeter.h)
// and divide the total by the iterations.

#include "bench/FrameMeter.h"
#include "platform/backend/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"
#include "stage/level/StageBehaviour.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

void BM_IdleStageFrame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("sniper_idle_bench_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    {
        RunOptions options;
        options.dataFolder = data.string();
        Engine engine(HeadlessRunner::SettingsFor(options, "sniper_bench"));
        engine.LoadFirstScene();
        for (int boot = 0; boot < 60 * 30 && !StageBehaviour::Get(); ++boot) engine.Step();
        if (!StageBehaviour::Get()) {
            state.SkipWithError("the first stage never began");
        } else {
            // Five seconds for the stage's start-up (fades, the first routines) to pass.
            for (int settle = 0; settle < 60 * 5; ++settle) engine.Step();
            FrameMeter::StepFrames(state, engine);
        }
    }
    std::filesystem::remove_all(data, ignored);
    Log::SetConsoleLevel(LogLevel::Info);
}
// A fixed count: each run of the function boots the game, which under callgrind is slow.
BENCHMARK(BM_IdleStageFrame)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
