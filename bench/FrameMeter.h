#pragma once
// What the frame benchmarks measure beyond time: heap allocations (every global
// operator new of the bench binary is counted) and, under callgrind, the span whose
// instructions are collected. Run a benchmark as
//   valgrind --tool=callgrind --collect-atstart=no build/release/sniper_bench --benchmark_filter=...
// and only the frames inside a FrameMeter::Span are collected, boot and teardown not.

#include <cstdint>

class Engine;
namespace benchmark {
class State;
}

namespace FrameMeter {

// Global operator new calls so far in this process.
[[nodiscard]] uint64_t Allocations();

// Collects instructions under callgrind while alive (nothing outside valgrind).
class Span {
public:
    Span();
    ~Span();
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
};

// One Engine::Step per benchmark iteration inside a Span; sets the counters "frames"
// and "allocs_per_frame".
void StepFrames(benchmark::State& state, Engine& engine);

}  // namespace FrameMeter
