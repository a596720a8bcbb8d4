/*
 * Readings go through Now, which prefers the shared fixedNow over the system clock; the function
 * registered with RunReset empties fixedNow, so a fixed moment ends there.
 */
#include "platform/core/Clock.h"

#include "platform/core/RunReset.h"

#include <optional>

namespace {
std::optional<std::time_t> fixedNow;
const bool reset = RunReset::Register([] { fixedNow.reset(); });
}  // namespace

std::time_t Clock::Now() { return fixedNow ? *fixedNow : std::time(nullptr); }

std::tm Clock::Local() { return Local(Now()); }

std::tm Clock::Local(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

void Clock::Set(std::time_t moment) { fixedNow = moment; }

void Clock::Unset() { fixedNow.reset(); }
