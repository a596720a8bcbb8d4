#pragma once
// What every fuzz target shares: the engine's log kept off the console (a run logs
// millions of lines about bad data, as it should) and a stop on the one line that
// means a reader let the JSON library's exception reach the loading boundary.

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzSupport {

inline void Quiet() {
    static const bool once = [] {
        Log::SetConsoleEnabled(false);
        // Matched from the line's start: the inputs themselves may quote the words, and
        // lines of other readers that show a value would then match further on.
        Log::AddSink([](LogLevel level, const std::string& line) {
            if (level != LogLevel::Error || !line.starts_with("Content: [") ||
                line.find("] holds a value the reader did not expect (") == std::string::npos)
                return;
            std::fprintf(stderr, "fuzz: a reader missed a value's kind: %s\n", line.c_str());
            std::abort();
        });
        return true;
    }();
    (void)once;
}

}  // namespace FuzzSupport
