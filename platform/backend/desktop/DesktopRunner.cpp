/*
 * Ties the window, engine, input, drawing and sound into one loop. Open builds them in dependency
 * order, since the engine needs the window's drawable size and the renderer needs the window's
 * context; the destructor takes them down in its own fixed order. Run opens a runner, loads the
 * first scene and calls Frame until a limit or a quit request ends the loop. Frame steps the
 * engine first and presents afterwards, so the window shows what that step drew.
 */
#include "platform/backend/desktop/DesktopRunner.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/render/PngFile.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const char* noWindowAdvice = "run it without a window with: sniper --headless";

}  // namespace

DesktopRunner::DesktopRunner() = default;

// Open may have stopped halfway, so each part is tested before use. The engine shuts down while
// sound, input and drawing still exist, and is destroyed after the input and renderer that were
// built on it.
DesktopRunner::~DesktopRunner() {
    if (engine) engine->Shutdown();
    if (mixer) AudioBackend::Set(nullptr);
    if (launchUrls) Device::SetLaunchUrls(false);
    // The GL objects go while the context still exists; the window closes last.
    mixer.reset();
    renderer.reset();
    if (input && sdlInput) input->Detach(*sdlInput);
    input.reset();
    engine.reset();
}

bool DesktopRunner::Open(const RunOptions& options, const std::string& executablePath, const WindowOptions& choice,
                         std::string& error) {
    if (!HeadlessRunner::DisplayNamed()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (!window.Open("Sniper", choice.width, choice.height, choice.visible, error)) return false;
    Trace::SetEnabled(options.trace);
    EngineSettings settings = HeadlessRunner::SettingsFor(options, executablePath);
    // The real drawable size replaces the configured one before the engine is built from these
    // settings; on a high-density display it can exceed the window's size.
    window.DrawableSize(settings.screenWidth, settings.screenHeight);
    settings.platform = RuntimePlatform::LinuxPlayer;
    engine = std::make_unique<Engine>(settings);
    input = std::make_unique<InputSystem>(*engine);
    sdlInput = std::make_unique<SdlInput>(window.Handle());
    input->Attach(*sdlInput);
    renderer = std::make_unique<DesktopRenderer>(*engine);
    if (!renderer->Open(settings.assetsFolder + "/Fonts", error)) return false;
    if (choice.sound) {
        mixer = std::make_unique<MixerAudioBackend>();
        // Without a working sound device the mixer is dropped and opening still succeeds, so the
        // game runs on with no mixer backend set.
        if (mixer->Open()) AudioBackend::Set(mixer.get());
        else mixer.reset();
    }
    launchUrls = choice.launchUrls;
    if (launchUrls) Device::SetLaunchUrls(true);
    return true;
}

void DesktopRunner::Frame(float frameSeconds) {
    engine->Step(frameSeconds > 0.0f ? frameSeconds : engine->Settings().frameSeconds);
    int width = 0, height = 0;
    window.DrawableSize(width, height);
    renderer->Present(width, height);
    window.Swap();
}

bool DesktopRunner::ReadFrame(std::vector<uint8_t>& rgba) { return renderer->ReadFrame(rgba); }

bool DesktopRunner::Screenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    return ReadFrame(rgba) && PngFile::Write(path, Screen::width, Screen::height, rgba);
}

int DesktopRunner::Run(const RunOptions& options, const std::string& executablePath) {
    DesktopRunner runner;
    std::string error;
    if (!runner.Open(options, executablePath, {}, error)) {
        std::fprintf(stderr, "sniper: cannot open the game's window: %s\n%s\n", error.c_str(), noWindowAdvice);
        return 1;
    }
    if (!runner.engine->LoadFirstScene()) return 1;
    // A negative limit means none. With either limit set, each frame steps by the fixed time and
    // nothing sleeps, so the same number of steps is taken however fast the machine is.
    const bool limited = options.frames >= 0 || options.seconds >= 0;
    const float fixedSeconds = runner.engine->Settings().frameSeconds;
    using Clock = std::chrono::steady_clock;
    const auto shortest = std::chrono::microseconds(static_cast<long long>(fixedSeconds * 1e6));
    auto last = Clock::now();
    for (long long frame = 0;; ++frame) {
        if (options.frames >= 0 && frame >= options.frames) break;
        // The small tolerance absorbs rounding in the summed time: a clock at 1.9999999999 counts
        // as having reached a limit of 2 seconds, which avoids one extra frame.
        if (options.seconds >= 0 && Time::unscaledTimeAsDouble + 1e-9 >= options.seconds) break;
        if (Application::IsQuitRequested()) break;
        float seconds = fixedSeconds;
        if (!limited) {
            // At most 60 frames a second, whatever the display's sync does.
            std::this_thread::sleep_until(last + shortest);
            const auto now = Clock::now();
            // A long stall is cut to a tenth of a second: after a 2 second pause the game advances
            // 0.1, not 2. Since `last` takes the actual wake time, lost time is not caught up.
            seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
            last = now;
        }
        runner.Frame(seconds);
    }
    if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot)) return 1;
    return 0;
}
