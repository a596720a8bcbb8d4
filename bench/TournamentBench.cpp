// A tournament's match before the first computer turn: the countdown runs and the
// contestants wait; nobody touches the screen.
//
//   BM_TournamentMatchFrame  boot into the pending tournament after stage 20 and let
//                            the loading view go (not timed), then one Engine::Step
//                            per iteration, within the first 6 s of the match
//
// Counters: heap allocations per frame (counted by the bench binary's operator new).

#include "bench/FrameMeter.h"
#include "platform/backend/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stage/level/StageBehaviour.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

bool InMatch() {
    const StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->isStart && stage->gameObject().scene().name().starts_with("Tournament");
}

void BM_TournamentMatchFrame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("sniper_tournament_bench_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    {
        RunOptions options;
        options.dataFolder = data.string();
        Engine engine(HeadlessRunner::SettingsFor(options, "sniper_bench"));
        PlayerPrefs::SetInt("StageIndex", 20);
        PlayerPrefs::SetInt("Tournament.Save", 0);
        engine.LoadFirstScene();
        for (int boot = 0; boot < 60 * 30 && !InMatch(); ++boot) engine.Step();
        if (!InMatch()) {
            state.SkipWithError("the tournament's match never began");
        } else {
            // A second for the match's start (the panel's first layout, the first texts).
            for (int settle = 0; settle < 60; ++settle) engine.Step();
            FrameMeter::StepFrames(state, engine);
        }
    }
    std::filesystem::remove_all(data, ignored);
    Log::SetConsoleLevel(LogLevel::Info);
}
// Five seconds of the match, all before the first computer turn (7 s at the soonest).
BENCHMARK(BM_TournamentMatchFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
