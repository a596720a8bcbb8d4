#pragma once
// AsyncOperation: the progress of work that completes on a later frame (scene loads
// and unloads, web requests). Routines wait for it with co_await; handlers added to
// `completed` run when the engine reports it, in the frame after it finished.

#include "platform/core/Event.h"

#include <functional>
#include <memory>

struct AsyncOperationState {
    bool isDone = false;
    bool reported = false;
    float progress = 0.0f;
    Event<> completed;
};

class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<AsyncOperationState> state) : state(std::move(state)) {}

    // An empty operation stands for a request that could not start.
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(state); }
    [[nodiscard]] bool isDone() const { return !state || state->isDone; }
    [[nodiscard]] float progress() const { return state ? state->progress : 1.0f; }
    // Runs `handler` when the operation is reported (at once if it already was).
    void OnCompleted(std::function<void()> handler) const;

    [[nodiscard]] const std::shared_ptr<AsyncOperationState>& State() const { return state; }

private:
    std::shared_ptr<AsyncOperationState> state;
};
