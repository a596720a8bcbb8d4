#pragma once
// Where one run of a move or scale animation starts and ends, and the step it adds
// on the way: base → base + delta, or the other way round for a reverse run.

#include <utility>

template <class V>
struct RunSpan {
    V from;
    V to;
    V step;

    [[nodiscard]] static RunSpan Of(V base, V delta, bool reverse) {
        RunSpan span{base, base + delta, delta};
        if (reverse) {
            std::swap(span.from, span.to);
            span.step = -delta;
        }
        return span;
    }
};
