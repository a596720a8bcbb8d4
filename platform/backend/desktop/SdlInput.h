#pragma once
// SdlInput: the window's input source. It drains SDL's event queue at the frame's
// input step: the mouse is the mouse (position, buttons 0..4) and its left button
// also stands in for finger 0, keys are keys with Escape as the phone's back key,
// a resize of the window is a new screen size, and closing the window quits. While
// the ad overlay shows, presses go to it and not to the game. Positions become
// screen pixels from the bottom left of the drawable area.

#include "platform/input/InputSource.h"

#include <SDL.h>

class SdlInput final : public InputSource {
public:
    explicit SdlInput(SDL_Window* window) : window(window) {}

    void Collect(std::vector<InputEvent>& events) override;
    [[nodiscard]] bool HasMouse() const override { return true; }

    // The key an SDL key is reported as; KeyCode::None for keys the game has no name for.
    [[nodiscard]] static KeyCode KeyOf(SDL_Keycode key);
    // A window point (from the top left, in window units) as a screen pixel.
    [[nodiscard]] Vector2 ToScreen(int x, int y) const;

private:
    void Handle(const SDL_Event& event, std::vector<InputEvent>& events);

    SDL_Window* window;
    bool fingerDown = false;
    unsigned swallowedButtons = 0;   // buttons pressed onto the ad overlay, their release kept from the game
};
