#pragma once
// Test fixtures: an engine on a content folder with a temporary preference file,
// scripted input, the log and the trace lines captured, and frames stepped on demand.

#include "platform/core/Log.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The content folder tests/content/<name>.
std::string TestContent(const std::string& name);
// The game's own content folder.
std::string GameContent();

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    [[nodiscard]] const std::vector<Line>& Lines() const { return lines; }
    // Lines containing `part`.
    [[nodiscard]] int Count(const std::string& part) const;
    [[nodiscard]] bool Contains(const std::string& part) const { return Count(part) > 0; }
    [[nodiscard]] int CountAtLeast(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
    int sinkId;
};

class InputSystem;

class TestEngine {
public:
    explicit TestEngine(const std::string& contentFolder, EngineSettings settings = {});
    ~TestEngine();

    Engine& engine() { return *running; }
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    // Steps until `done` holds or `maxFrames` have run; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    // The same over wall-clock time, a millisecond between frames, for work done
    // outside the frame loop (a local web server answering).
    bool RunUntilRealTime(const std::function<bool()>& done, double maxSeconds = 10.0);
    // Shuts the engine down and starts a new one on the same content and preference file.
    void Restart();
    // The screen's size, raised to at least 1 x 1 as the engine keeps it; a restart
    // sets it back to the settings' size.
    void SetScreen(int width, int height);
    // The size exactly as given, zero included: for guards against a screen not yet known.
    void ForceScreenSize(int width, int height);
    void SetScreenDpi(float dpi);
    [[nodiscard]] const std::string& PrefsPath() const { return prefsPath; }
    [[nodiscard]] const std::string& Folder() const { return folder; }

    LogCapture log;
    std::vector<std::string> traces;
    // Touches, mouse and keys played into the engine; emptied by Restart.
    ScriptedInput input;

private:
    void StartEngine();

    EngineSettings settings;
    std::string folder;
    std::string prefsPath;
    std::unique_ptr<Engine> running;
    std::unique_ptr<InputSystem> inputSystem;
    int traceSink;
};

// A GoogleTest fixture holding a TestEngine on Content().
class EngineTest : public ::testing::Test {
protected:
    virtual std::string Content() { return TestContent("empty"); }
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TestEngine> game;
};
