/*
 * Formats lines and hands them to the console and to registered sinks. The level functions format
 * their arguments and pass the result to Write, which shortens long lines, filters only the
 * console by level and then calls the sinks. Trace runs beside it with its own switch and sinks,
 * writes to standard output and does not shorten its lines. Both share one LogState, which has no
 * lock.
 */
#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>

namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    std::map<int, std::function<void(const std::string&)>> traceSinks;
    // Shared by both sink maps, so an id is not repeated between them.
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    bool traceEnabled = false;
};

// Built on first use, so static initialisers in other files can already log or add sinks.
LogState& State() {
    static LogState state;
    return state;
}

std::string VFormat(const char* format, va_list args) {
    // Measuring consumes a va_list, so the first pass works on a copy and the second on the
    // original.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers both an empty result and a formatting error, which is negative.
    if (size <= 0) return {};
    std::string text(static_cast<size_t>(size), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

// A line is cut to this many bytes (on a character boundary), so that a huge value
// from content or from the store makes a readable line, not megabytes of one.
constexpr size_t maximumLineBytes = 2000;

// Needs a line longer than the limit, as line[end] is read first. Stepping back over UTF-8
// continuation bytes (10xxxxxx) keeps a character whole. An ASCII line of 2,500 bytes keeps 2,000
// and gains "... (500 bytes cut)".
std::string Cut(const std::string& line) {
    size_t end = maximumLineBytes;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end) + Format("... (%zu bytes cut)", line.size() - end);
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

void Log::Write(LogLevel level, const std::string& given) {
    const std::string cut = given.size() > maximumLineBytes ? Cut(given) : std::string();
    const std::string& line = cut.empty() ? given : cut;
    LogState& state = State();
    if (state.consoleEnabled && level >= state.consoleLevel)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    // Copied so that a sink may add or remove sinks while it runs.
    const auto sinks = state.sinks;
    // Sinks run in ascending id order, which is the order they were added.
    for (const auto& [id, sink] : sinks) sink(level, line);
}

// A macro because va_start must run in the variadic function itself; it expects a parameter named
// format.
#define SNIPER_LOG_BODY(level)          \
    va_list args;                       \
    va_start(args, format);             \
    std::string line = VFormat(format, args); \
    va_end(args);                       \
    Write(level, line)

void Log::Debug(const char* format, ...) { SNIPER_LOG_BODY(LogLevel::Debug); }
void Log::Info(const char* format, ...) { SNIPER_LOG_BODY(LogLevel::Info); }
void Log::Warning(const char* format, ...) { SNIPER_LOG_BODY(LogLevel::Warning); }
void Log::Error(const char* format, ...) { SNIPER_LOG_BODY(LogLevel::Error); }

int Log::AddSink(Sink sink) {
    const int id = State().nextId++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

bool Trace::Enabled() { return State().traceEnabled; }
void Trace::SetEnabled(bool enabled) { State().traceEnabled = enabled; }

void Trace::Line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatted even while tracing is off, because the trace sinks receive the line regardless.
    const std::string text = "trace: " + VFormat(format, args);
    va_end(args);
    LogState& state = State();
    if (state.traceEnabled) {
        std::fputs(text.c_str(), stdout);
        std::fputc('\n', stdout);
        // Flushed per line, so a reader on a pipe sees each event at once.
        std::fflush(stdout);
    }
    const auto sinks = state.traceSinks;
    for (const auto& [id, sink] : sinks) sink(text);
}

int Trace::AddSink(std::function<void(const std::string&)> sink) {
    const int id = State().nextId++;
    State().traceSinks[id] = std::move(sink);
    return id;
}

void Trace::RemoveSink(int id) { State().traceSinks.erase(id); }
