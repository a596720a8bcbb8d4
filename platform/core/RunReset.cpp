/*
 * Keeps the registered reset functions and runs them in registration order.
 */
#include "platform/core/RunReset.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so static initialisers elsewhere can register.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool RunReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void RunReset::ResetAll() {
    for (const auto& reset : Resets()) reset();
}
