/*
 * Runs an engine inside a test, with its data and preferences in a temporary folder of its own.
 * The constructor prepares the settings and trace sink, StartEngine builds the engine and attaches
 * the scripted input, and the Run methods step frames on the caller's thread. Restart reuses the
 * same settings and folder, so saved preferences carry over to the new engine.
 */
#include "platform/testing/TestEngine.h"

#include "platform/input/InputSystem.h"
#include "platform/loop/Screen.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <filesystem>
#include <unistd.h>

namespace {

std::string MakeTempFolder() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("sniper-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base.string();
}

}  // namespace

std::string TestContent(const std::string& name) { return std::string(SNIPER_TEST_CONTENT) + "/" + name; }
std::string GameContent() { return SNIPER_SOURCE_ASSETS; }

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](LogLevel level, const std::string& text) { lines.push_back({level, text}); });
}

// The sink holds `this`, so it must not outlive the capture.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

int LogCapture::Count(const std::string& part) const {
    int count = 0;
    for (const Line& line : lines)
        if (line.text.find(part) != std::string::npos) ++count;
    return count;
}

int LogCapture::CountAtLeast(LogLevel level) const {
    int count = 0;
    // Relies on LogLevel values rising with severity.
    for (const Line& line : lines)
        if (line.level >= level) ++count;
    return count;
}

TestEngine::TestEngine(const std::string& contentFolder, EngineSettings engineSettings)
    : settings(std::move(engineSettings)), folder(MakeTempFolder()) {
    settings.assetsFolder = contentFolder;
    settings.dataFolder = folder + "/data";
    prefsPath = folder + "/data/prefs.sqlite";
    settings.prefsPath = prefsPath;
    // Added before the engine starts, so that trace lines from its start are caught too.
    traceSink = Trace::AddSink([this](const std::string& line) { traces.push_back(line); });
    StartEngine();
}

TestEngine::~TestEngine() {
    // The input system was built on the engine, so it goes first. The trace sink goes after both,
    // to catch lines from the shutdown, and the folder last.
    inputSystem.reset();
    running.reset();
    Trace::RemoveSink(traceSink);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void TestEngine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) running->Step();
}

void TestEngine::RunSeconds(float seconds) {
    // Rounds to the nearest frame: 0.5 s at 0.02 s a frame is 25, even if the division lands just
    // below it.
    const int frames = static_cast<int>(seconds / settings.frameSeconds + 0.5f);
    RunFrames(frames);
}

bool TestEngine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step, so a condition that already holds costs no frame; the test
        // after the loop covers the last step.
        if (done()) return true;
        running->Step();
    }
    return done();
}

bool TestEngine::RunUntilRealTime(const std::function<bool()>& done, double maxSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        running->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void TestEngine::Restart() {
    inputSystem.reset();
    running.reset();
    // Drops input left from the old engine before the new one attaches to the same object.
    input.Clear();
    StartEngine();
}

void TestEngine::SetScreen(int width, int height) { Screen::SetResolution(width, height); }

// Writes the shape directly, bypassing SetResolution and its minimum size.
void TestEngine::ForceScreenSize(int width, int height) {
    Screen::shape.width = width;
    Screen::shape.height = height;
}

void TestEngine::SetScreenDpi(float dpi) { Screen::shape.dpi = dpi; }

void TestEngine::StartEngine() {
    running = std::make_unique<Engine>(settings);
    inputSystem = std::make_unique<InputSystem>(*running);
    inputSystem->Attach(input);
}

void EngineTest::SetUp() { game = std::make_unique<TestEngine>(Content()); }
// Ends the engine before the members of a derived fixture are destroyed.
void EngineTest::TearDown() { game.reset(); }
