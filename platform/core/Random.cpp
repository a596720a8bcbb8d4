/*
 * Draws everything from one shared generator, so the same seed and the same calls in the same
 * order repeat the same results.
 */
#include "platform/core/Random.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so max - 1 keeps the range half-open: Range(0, 3) gives
    // 0, 1 or 2.
    std::uniform_int_distribution<int> draw(min, max - 1);
    return draw(Generator());
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    // Inclusive of max: scale a draw of [0, 1] built from 24 random bits.
    const float unit = static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points outside the sphere are drawn again, which keeps the density even.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
