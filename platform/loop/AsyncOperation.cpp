/*
 * Runs a completion handler at once, or stores it until the operation is reported.
 */
#include "platform/loop/AsyncOperation.h"

void AsyncOperation::OnCompleted(std::function<void()> handler) const {
    if (!handler) return;
    if (!state || state->reported) {
        handler();
        return;
    }
    state->completed.Add(std::move(handler));
}
