/*
 * Checks the command-line runner: how arguments become RunOptions, which ones are refused, and
 * what Run and Main return. Parse yields options or fills an error text; Run takes options
 * directly, so its tests bypass parsing, while Main goes the whole way from argv to the exit code.
 * The tests change process-wide state, namely environment variables, trace sinks and data folders,
 * and put it back for those that follow.
 */
#include "platform/backend/HeadlessRunner.h"
#include "platform/backend/desktop/DesktopRunner.h"

#include "platform/core/Log.h"
#include "platform/testing/TestEngine.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <gmock/gmock.h>

namespace {

TEST(HeadlessRunner, ParsesTheCommandLine) {
    std::string error;
    const auto options = HeadlessRunner::Parse(
        {"--headless", "--frames", "12", "--assets", "/a", "--data", "/d", "--seed", "9", "--trace", "--screenshot",
         "/s.png"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 12);
    EXPECT_EQ(options->assetsFolder, "/a");
    EXPECT_EQ(options->dataFolder, "/d");
    EXPECT_EQ(options->seed, 9u);
    EXPECT_TRUE(options->trace);
    EXPECT_EQ(options->screenshot, "/s.png");
    EXPECT_DOUBLE_EQ(HeadlessRunner::Parse({"--seconds", "2.5"}, error)->seconds, 2.5);
    // Exponent form is accepted when the value is whole.
    EXPECT_EQ(HeadlessRunner::Parse({"--frames", "1e15"}, error)->frames, 1000000000000000LL) << "the largest limit";
}

// The rows cover a missing value, text that is no number, fractions, negatives, values out of
// range and unknown options. 99999999999 is above 4294967295, the largest 32-bit seed, and 1e300
// is far beyond the frame limit of 1e15. "nan" and "inf" need their own rows because common number
// parsers accept them as valid text.
TEST(HeadlessRunner, RefusesBadArguments) {
    struct Row {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Row rows[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "1.5"}, "--frames needs a whole number"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "99999999999"}, "--seed needs a whole number"},
        {{"--fly"}, "unknown option --fly"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "inf"}, "--seconds needs a number"},
        {{"--seconds", "-inf"}, "--seconds needs a number"},
        {{"--frames", "inf"}, "--frames needs a whole number"},
        {{"--frames", "1e300"}, "--frames needs a whole number"},
        {{"--seed", "nan"}, "--seed needs a whole number"},
        {{"--data", ""}, "--data needs a folder, not an empty text"},
        {{"--assets", ""}, "--assets needs a folder, not an empty text"},
    };
    for (const Row& row : rows) {
        // New for each row, so that the message of an earlier row cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(HeadlessRunner::Parse(row.arguments, error));
        EXPECT_THAT(error, testing::HasSubstr(row.message));
    }
}

TEST(HeadlessRunner, RunsTheFirstBuildSceneForTheAskedFramesAndTraces) {
    const std::string data = std::filesystem::temp_directory_path() / "sniper-runner-test";
    // Emptied first, so that the preferences file found at the end must come from this run.
    std::filesystem::remove_all(data);
    std::vector<std::string> traces;
    // The sink writes to the local `traces` by reference and therefore has to be removed before
    // the test returns.
    const int sink = Trace::AddSink([&](const std::string& line) { traces.push_back(line); });
    RunOptions options;
    options.headless = true;
    options.frames = 3;
    options.assetsFolder = TestContent("lifecycle");
    options.dataFolder = data;
    EXPECT_EQ(HeadlessRunner::Run(options, "sniper"), 0);
    Trace::RemoveSink(sink);
    // Tracing is a process-wide switch; turned off here so that later tests start without it.
    Trace::SetEnabled(false);
    // Quitting ends the scenes without unload events.
    EXPECT_THAT(traces, testing::ElementsAre("trace: scene-loaded 0 Boot"));
    EXPECT_TRUE(std::filesystem::exists(data + "/prefs.sqlite"));
    std::filesystem::remove_all(data);
}

TEST(HeadlessRunner, WithoutADisplayOrAWindowTheWindowIsRefusedAndHeadlessIsOffered) {
    // Copies of the values, since the pointer from getenv may not survive the unsetenv that
    // follows. A variable that was not set stays out of the map and is not restored.
    std::map<std::string, std::string> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name)) kept[name] = value;
        unsetenv(name);
    }
    struct Row {
        const char* display;             // DISPLAY while it runs; nullptr for none
        // The function that opens the window, or nullptr for a program built without one.
        HeadlessRunner::WindowRun window;
        const char* said;
    };
    // The first row has a window function but no display, the second a display name but no window
    // function. Each lacks one thing, so the message must name that one.
    const Row rows[] = {
        {nullptr, &DesktopRunner::Run, "no display"},
        {":99", nullptr, "no window"},     // a headless program: the display does not matter
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.said);
        if (row.display) setenv("DISPLAY", row.display, 1);
        // Writable arrays, because argv is an array of non-const char pointers. No --headless is
        // given, so Main has to try for a window.
        char program[] = "sniper";
        char frames[] = "--frames";
        char one[] = "1";
        char* argv[] = {program, frames, one, nullptr};
        // Captured around Main alone; the text must be fetched before the expectations below can
        // print to the real stream.
        testing::internal::CaptureStderr();
        const int code = HeadlessRunner::Main(3, argv, row.window);
        const std::string said = testing::internal::GetCapturedStderr();
        // Leaves no display for the next row, whatever this one set.
        unsetenv("DISPLAY");
        EXPECT_NE(code, 0);
        EXPECT_THAT(said, testing::HasSubstr(row.said));
        EXPECT_THAT(said, testing::HasSubstr("--headless"));
    }
    for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
}

TEST(HeadlessRunner, ABuildWithoutScenesFails) {
    RunOptions options;
    options.frames = 1;
    options.assetsFolder = TestContent("empty");
    options.dataFolder = std::filesystem::temp_directory_path() / "sniper-runner-empty";
    // Has to exist before Run, as it is meant to catch the message logged there.
    LogCapture log;
    EXPECT_EQ(HeadlessRunner::Run(options, "sniper"), 1);
    EXPECT_TRUE(log.Contains("the build list has no scenes"));
    std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
