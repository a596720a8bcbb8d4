/*
 * Keeps one table of scaled waits and one of real waits, each created on first use and shared by
 * all callers. Entries are never removed, so the tables grow with the number of distinct lengths.
 */
#include "studio/extensions/TimeExtensions.h"

namespace {
constexpr std::size_t reservedLengths = 100;
}  // namespace

TimeExtensions::ScaledWaits& TimeExtensions::timeInterval() {
    static ScaledWaits waits = [] {
        ScaledWaits made;
        made.reserve(reservedLengths);
        return made;
    }();
    return waits;
}

TimeExtensions::RealWaits& TimeExtensions::realTimeInterval() {
    static RealWaits waits = [] {
        RealWaits made;
        made.reserve(reservedLengths);
        return made;
    }();
    return waits;
}

const ::WaitForSeconds& TimeExtensions::WaitForSeconds(float seconds) {
    // try_emplace adds an entry only for a new length. References to unordered_map elements
    // survive rehashing, so those handed out earlier stay valid.
    return timeInterval().try_emplace(seconds, ::WaitForSeconds{seconds}).first->second;
}

const ::WaitForSecondsRealtime& TimeExtensions::WaitForSecondsRealtime(float seconds) {
    return realTimeInterval().try_emplace(seconds, ::WaitForSecondsRealtime{seconds}).first->second;
}

const ::WaitForEndOfFrame& TimeExtensions::WaitForEndOfFrame() {
    static const ::WaitForEndOfFrame shared{};
    return shared;
}

const ::WaitForPhysicsStep& TimeExtensions::WaitForFixedUpdate() {
    static const ::WaitForPhysicsStep shared{};
    return shared;
}
