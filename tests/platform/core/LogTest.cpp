#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A huge value in a line (5 MB read from content or the store) makes a line of a
// readable size that says how much was cut; a line at the limit stays whole.
TEST(Log, ALongLineIsCutAtTwoThousandBytesOnACharacterBoundary) {
    std::vector<std::string> lines;
    const int sink = Log::AddSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    Log::SetConsoleEnabled(false);
    const std::string huge(5 * 1024 * 1024, 'x');
    Log::Warning("Content: [%s] is too long", huge.c_str());
    Log::Write(LogLevel::Info, std::string(2000, 'y'));
    // "é" is two bytes: the cut falls inside the 1000th one and moves before it.
    std::string accents;
    for (int i = 0; i < 1001; ++i) accents += "\xC3\xA9";
    Log::Write(LogLevel::Info, "a" + accents);
    Log::SetConsoleEnabled(true);
    Log::RemoveSink(sink);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Content: [" + std::string(1990, 'x') + Format("... (%zu bytes cut)", huge.size() + 23 - 2000));
    EXPECT_EQ(lines[1], std::string(2000, 'y'));
    EXPECT_EQ(lines[2].substr(0, 1999), std::string("a").append(accents, 0, 1998));
    EXPECT_EQ(lines[2].substr(1999), "... (4 bytes cut)");
}

}  // namespace
