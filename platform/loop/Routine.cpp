/*
 * Runs coroutines in slices between their waits. Each co_await goes through an await_transform
 * overload that records the kind of wait, its start frame and any deadline, condition or target in
 * the promise, and the scheduler's passes read that record to decide whom to resume. Start moves
 * the coroutine frame out of the Routine object into a shared RoutineState, listed by the
 * scheduler and, weakly, by the host. From then on Finish destroys the frame, whether the body
 * ended, was stopped or lost its active host.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/EngineInternals.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the very frame it is meant to keep.
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Returning normally takes the coroutine to its final suspend point, so Resume sees done() and
// finishes it like a completed one.
void Routine::promise_type::unhandled_exception() {
    Log::Error("Routine: an exception escaped a routine; the routine ends");
}

using Awaiter = Routine::promise_type::Awaiter;

Awaiter Routine::promise_type::await_transform(WaitForNextFrame) {
    wait = WaitKind::NextFrame;
    sinceFrame = Time::frameCount;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSeconds request) {
    wait = WaitKind::GameSeconds;
    sinceFrame = Time::frameCount;
    // At game time 2.0 a wait of 0.5 gives 2.5; the first pass of a later frame that reaches it
    // resumes the routine.
    until = Time::timeAsDouble + request.seconds;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime request) {
    wait = WaitKind::RealSeconds;
    sinceFrame = Time::frameCount;
    until = Time::unscaledTimeAsDouble + request.seconds;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    sinceFrame = Time::frameCount;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForPhysicsStep) {
    wait = WaitKind::PhysicsStep;
    sinceFrame = Time::frameCount;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitUntil request) {
    wait = WaitKind::Condition;
    sinceFrame = Time::frameCount;
    condition = std::move(request.condition);
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitWhile request) {
    wait = WaitKind::Condition;
    sinceFrame = Time::frameCount;
    // Inverted so that WaitWhile shares the Condition test; an empty function ends the wait, as it
    // does for WaitUntil.
    condition = [inner = std::move(request.condition)] { return !inner || !inner(); };
    return {false};
}

Awaiter Routine::promise_type::await_transform(const AsyncOperation& request) {
    if (request.isDone()) return {true};
    wait = WaitKind::Operation;
    sinceFrame = Time::frameCount;
    operation = request.State();
    return {false};
}

Awaiter Routine::promise_type::await_transform(Routine routine) {
    const auto self = state.lock();
    if (!self || !self->host || !Engine::Exists()) return {true};
    // Start runs the inner routine up to its first wait, so one that never waits is already
    // finished here and the outer routine continues without suspending.
    return await_transform(EngineInternals::Routines().Start(*self->host.Raw(), std::move(routine)));
}

Awaiter Routine::promise_type::await_transform(const RoutineHandle& routine) {
    if (routine.IsFinished()) return {true};
    wait = WaitKind::Routine;
    sinceFrame = Time::frameCount;
    awaited = routine.State();
    return {false};
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = Ref<Behaviour>(&host);
    handle.promise().state = state;
    running.push_back(state);
    std::erase_if(host.routines, [](const std::weak_ptr<RoutineState>& weak) { return weak.expired(); });
    host.routines.push_back(state);
    // The state must be listed and linked to its promise first, because the body runs now and may
    // itself start or await routines.
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->running) return;
    Behaviour* host = state->host.Get();
    if (!host || !host->gameObject().activeInHierarchy()) {
        Finish(*state);
        return;
    }
    auto& promise = state->handle.promise();
    // The old wait is cleared before resuming, since the body records its next one during
    // resume().
    promise.wait = WaitKind::None;
    promise.condition = nullptr;
    promise.operation.reset();
    promise.awaited.reset();
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The final suspend keeps a completed frame alive, so done() can still be read before Finish
    // frees it.
    if (state->handle.done() || state->stopRequested) Finish(*state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    if (state.running) {
        // Stopped from inside its own run: the frame is freed once it suspends.
        state.stopRequested = true;
        return;
    }
    state.finished = true;
    if (state.handle) {
        // The handle is emptied first: destroying the frame runs the destructors of its locals,
        // which may call back into Stop.
        auto handle = std::exchange(state.handle, {});
        handle.destroy();
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (state) Finish(*state);
}

void RoutineScheduler::StopAll(Behaviour& host) {
    // Copied: finishing a routine may stop others.
    const auto snapshot = running;
    for (const auto& state : snapshot)
        if (state->host.Raw() == &host) Finish(*state);
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready&& ready) {
    // Routines started during this pass are appended and wait for a later frame.
    const size_t count = running.size();
    for (size_t i = 0; i < count && i < running.size(); ++i) {
        // A copy, because the resumed body may start routines and make the vector reallocate.
        const std::shared_ptr<RoutineState> state = running[i];
        if (state->finished || state->running || !state->handle) continue;
        if (!state->host || !state->host->gameObject().activeInHierarchy()) {
            Finish(*state);
            continue;
        }
        if (ready(state->handle.promise())) Resume(state);
    }
    // Erasing waits until the loop ends so that indices stay valid during it.
    std::erase_if(running, [](const auto& state) { return state->finished; });
}

void RoutineScheduler::ResumeFrame() {
    const long long frame = Time::frameCount;
    ResumeWhere([frame](Routine::promise_type& p) {
        // A wait begun in frame 10 fails this test in frame 10 and can pass from 11; operations
        // and awaited routines may resume in the same frame.
        if (p.sinceFrame >= frame && p.wait != WaitKind::Operation && p.wait != WaitKind::Routine) return false;
        switch (p.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return Time::timeAsDouble + 1e-9 >= p.until;
        case WaitKind::RealSeconds: return Time::unscaledTimeAsDouble + 1e-9 >= p.until;
        case WaitKind::Condition: return !p.condition || p.condition();
        case WaitKind::Operation: return !p.operation || p.operation->isDone;
        case WaitKind::Routine: return !p.awaited || p.awaited->finished;
        case WaitKind::None:
        case WaitKind::EndOfFrame:
        case WaitKind::PhysicsStep: return false;
        }
        return false;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](Routine::promise_type& p) { return p.wait == WaitKind::EndOfFrame; });
}

// No start frame is compared, so with two fixed steps in one frame a routine that waits again
// after the first resumes after the second.
void RoutineScheduler::ResumePhysics() {
    ResumeWhere([](Routine::promise_type& p) { return p.wait == WaitKind::PhysicsStep; });
}

void RoutineScheduler::Clear() {
    for (const auto& state : running) {
        state->running = false;
        Finish(*state);
    }
    running.clear();
}
