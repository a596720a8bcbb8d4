#pragma once
// DesktopWindow: the game's SDL2 window with an OpenGL 3.3 core context, shown in
// portrait, made smaller (keeping its shape) when the display is too small for it.
// One window at a time; closing it ends SDL's video.

#include <SDL.h>

#include <string>

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window at `width` x `height` (fitted to the display) with its context
    // current; false with the reason when SDL's video or the context cannot start.
    bool Open(const std::string& title, int width, int height, bool visible, std::string& error);

    [[nodiscard]] SDL_Window* Handle() const { return window; }
    // The drawable area in pixels.
    void DrawableSize(int& width, int& height) const;
    void Swap();

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
};
