#pragma once
// Routines: C++20 coroutines hosted by a behaviour. Starting one runs it at once up
// to its first wait; the engine resumes it when the wait is over. A routine ends
// when its host's object is deactivated or destroyed and is never resumed after.
//
//   Routine CountDown() {
//       co_await WaitForSeconds(1.0f);
//       co_await WaitUntil([this] { return ready; });
//   }

#include "platform/core/Ref.h"
#include "platform/loop/AsyncOperation.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

class Behaviour;
struct RoutineState;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Condition, Operation, Routine };

// Resumes in the next frame's routine step.
struct WaitForNextFrame {};
// Resumes once `seconds` of scaled game time have passed (never at time scale 0).
struct WaitForSeconds { float seconds; };
// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime { float seconds; };
// Resumes at the end of this frame, after rendering, before destructions.
struct WaitForEndOfFrame {};
// Resumes after the next fixed physics step.
struct WaitForPhysicsStep {};
// Resumes in the first routine step (from the next frame on) in which the condition holds.
struct WaitUntil { std::function<bool()> condition; };
// Resumes in the first routine step (from the next frame on) in which the condition fails.
struct WaitWhile { std::function<bool()> condition; };

class RoutineHandle;

class Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> state;
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        long long sinceFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<AsyncOperationState> operation;
        std::shared_ptr<RoutineState> awaited;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForNextFrame);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForPhysicsStep);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        Awaiter await_transform(const AsyncOperation& operation);
        // Waits for another routine; a routine object given here is started on
        // this routine's host first.
        Awaiter await_transform(Routine routine);
        Awaiter await_transform(const RoutineHandle& routine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (the routine object is empty afterwards).
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    std::coroutine_handle<promise_type> handle;
};

// Shared by the engine's routine list, the host and the handles.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Ref<Behaviour> host;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
};

// A started routine; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(state); }
    // Finished, stopped, or never started.
    [[nodiscard]] bool IsFinished() const { return !state || state->finished; }
    explicit operator bool() const { return !IsFinished(); }
    [[nodiscard]] const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};
