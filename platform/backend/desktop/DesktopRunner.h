#pragma once
// DesktopRunner: the game in a window. It opens the window (720 x 1280 portrait by
// default, fitted to the display), starts an engine that reports the Linux player
// with the window's drawable size as the screen, reads the window's input, draws at
// the render step, plays sound through SDL2_mixer when a device exists and opens
// links in the browser. Run paces frames on the display's clock (vertical sync, at
// most 60 a second) and steps the game by the real time between them; a frame or
// second limit steps fixed frames instead, as the headless runner does.

#include "platform/backend/HeadlessRunner.h"
#include "platform/backend/desktop/DesktopRenderer.h"
#include "platform/backend/desktop/DesktopWindow.h"
#include "platform/backend/desktop/SdlInput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class InputSystem;
class MixerAudioBackend;

struct WindowOptions {
    int width = 720;
    int height = 1280;
    bool visible = true;
    bool sound = true;
    bool launchUrls = true;   // links open in the browser
};

class DesktopRunner {
public:
    DesktopRunner();
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Opens the window and starts the engine on the options' content; false with
    // the reason when there is no window to draw in.
    bool Open(const RunOptions& options, const std::string& executablePath, const WindowOptions& window,
              std::string& error);
    // One frame: the engine steps (`frameSeconds`, or the settings' frame time when
    // not above 0), the frame is drawn and shown.
    void Frame(float frameSeconds = 0.0f);
    // The last drawn frame, RGBA rows from the bottom, of the screen's size.
    bool ReadFrame(std::vector<uint8_t>& rgba);
    bool Screenshot(const std::string& path);

    [[nodiscard]] Engine& GameEngine() { return *engine; }
    [[nodiscard]] InputSystem& Input() { return *input; }
    [[nodiscard]] SDL_Window* Window() const { return window.Handle(); }

    // Runs the game in a window until it quits or a limit is reached; the exit code.
    // Without a display it says so, naming --headless, and fails.
    static int Run(const RunOptions& options, const std::string& executablePath);

private:
    DesktopWindow window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<InputSystem> input;
    std::unique_ptr<SdlInput> sdlInput;
    std::unique_ptr<DesktopRenderer> renderer;
    std::unique_ptr<MixerAudioBackend> mixer;
    bool launchUrls = false;
};
