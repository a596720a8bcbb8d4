/*
 * Counts heap allocations by replacing the global operator new and delete for the whole bench
 * binary, and marks the stretch of a run whose instructions callgrind collects. The replaced
 * operators all go through two helpers that raise one shared counter, and StepFrames takes the
 * difference of that counter around the timed loop. Where the valgrind header is absent, the
 * toggle compiles to nothing and only the counting remains.
 */
#include "bench/FrameMeter.h"

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FRAME_METER_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define FRAME_METER_TOGGLE() ((void)0)
#endif

namespace {
uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like exhaustion here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become 163 /
    // 64 * 64 = 128. A size of 0 rounds to 0 and is replaced below by one full alignment unit.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}
}  // namespace

uint64_t FrameMeter::Allocations() { return allocations; }

// This flips the collection state rather than setting it, so collection must be off on entry; a
// Span nested in another would switch it off.
FrameMeter::Span::Span() { FRAME_METER_TOGGLE(); }
FrameMeter::Span::~Span() { FRAME_METER_TOGGLE(); }

// The counting allocator of the bench binary (replaces the library's for the whole process).
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return Allocate(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return Allocate(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// Both malloc and aligned_alloc memory is released by free, so every form of delete can share it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

void FrameMeter::StepFrames(benchmark::State& state, Engine& engine) {
    uint64_t counted = 0;
    const long long firstFrame = Time::frameCount;
    {
        const Span measured;
        const uint64_t before = Allocations();
        for (auto _ : state) engine.Step();
        counted = Allocations() - before;
    }
    // The Span has closed by now and the count is already taken, so creating the counters below
    // adds to neither figure.
    const auto frames = static_cast<double>(Time::frameCount - firstFrame);
    state.counters["frames"] = frames;
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / frames;
}
