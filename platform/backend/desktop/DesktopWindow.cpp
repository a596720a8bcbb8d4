/*
 * Owns the SDL video subsystem, one window and its OpenGL context, acquired in that order by Open
 * and released in reverse by the destructor. Each step of Open that fails leaves its message and
 * returns at once; what was already acquired stays in the members for the destructor to free.
 * After a successful Open the context is current on the calling thread, and each frame ends with
 * Swap.
 */
#include "platform/backend/desktop/DesktopWindow.h"

#include <algorithm>

DesktopWindow::~DesktopWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (!videoStarted) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last subsystem gone, SDL ends too (its D-Bus connection included).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool DesktopWindow::Open(const std::string& title, int width, int height, bool visible, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the display does not open (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted = true;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The smaller ratio wins and 1 caps it, so a window is never enlarged. For 720 x 1280 on a
        // usable 1920 x 1040 the ratios are 2.67 and 0.8125, giving 585 x 1040.
        const float fit = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                                    static_cast<float>(usable.h) / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = std::string("the window does not open (") + SDL_GetError() + ")";
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);
    return true;
}

void DesktopWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window, &width, &height);
    // At least one pixel each way, so callers can divide by the size or allocate with it.
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window); }
