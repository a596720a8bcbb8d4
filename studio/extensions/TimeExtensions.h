#pragma once
// Shared wait objects, one per distinct length, so that routines that wait the same
// lengths again and again make nothing new for their waits.

#include "platform/loop/Routine.h"

#include <cstddef>
#include <unordered_map>

class TimeExtensions {
public:
    // Keys are equal when they compare equal as floats; the hash is the float's own.
    struct FloatComparer {
        bool operator()(float a, float b) const { return a == b; }
        std::size_t operator()(float key) const { return std::hash<float>{}(key); }
    };

    // The shared wait of that many scaled seconds, made on its first request.
    [[nodiscard]] static const ::WaitForSeconds& WaitForSeconds(float seconds);
    // The shared wait of that many real seconds.
    [[nodiscard]] static const ::WaitForSecondsRealtime& WaitForSecondsRealtime(float seconds);
    [[nodiscard]] static const ::WaitForEndOfFrame& WaitForEndOfFrame();
    [[nodiscard]] static const ::WaitForPhysicsStep& WaitForFixedUpdate();

private:
    using ScaledWaits = std::unordered_map<float, ::WaitForSeconds, FloatComparer, FloatComparer>;
    using RealWaits = std::unordered_map<float, ::WaitForSecondsRealtime, FloatComparer, FloatComparer>;
    static ScaledWaits& timeInterval();
    static RealWaits& realTimeInterval();
};
