#pragma once
// The engine's log: printf-style lines at four levels, written to standard error
// and to any number of sinks (tests read the lines through a sink).

#include <functional>
#include <string>
#include <vector>

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A line longer than 2,000 bytes is cut there, with the number of bytes cut.
    static void Write(LogLevel level, const std::string& line);

    // Adds a sink; the returned id removes it again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lines below this level are not written to standard error (sinks still get them).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

// Formats like printf into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Trace lines on standard output ("trace: <event> <details>") for scripted runs;
// off unless the command line asks for them.
class Trace {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Every trace line is also offered here (tests read them without standard output).
    static int AddSink(std::function<void(const std::string&)> sink);
    static void RemoveSink(int id);
};
