/*
 * Turns SDL's queued window events into the game's input events, and hands resizes and the close
 * request to the engine directly. Collect empties the queue, and Handle appends what an event
 * means to the caller's list, in queue order, or nothing when the event is of no use. Two pieces
 * of state outlast a call: whether the left button is now acting as finger 0, and which buttons
 * went down on the ad overlay. They tie a release to its press, so both have to pass through here.
 */
#include "platform/backend/desktop/SdlInput.h"

#include "platform/backend/desktop/AdOverlay.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"

#include <algorithm>

namespace {

// SDL's button numbers (1 left, 2 middle, 3 right, 4 and 5 the side buttons) as the
// game's (0 left, 1 right, 2 middle, 3 and 4); -1 for others.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

}  // namespace

// Letters, digits and function keys are mapped by their distance from the start of their run, so
// KeyCode must keep those runs unbroken and in the same order: SDLK_c is 2 past SDLK_a and becomes
// KeyCode::A + 2. Keypad digits lie outside the digit run and give None.
KeyCode SdlInput::KeyOf(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyCode::Escape;
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

Vector2 SdlInput::ToScreen(int x, int y) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Window units and drawable pixels can differ on high density displays, hence the factors. A
    // window without size gets 1 instead of a division by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(Screen::width) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(Screen::height) / static_cast<float>(windowHeight) : 1.0f;
    // The half aims at the middle of the window unit, and y is flipped because SDL counts from the
    // top. With an 800 x 600 window on a 1600 x 1200 screen, (0, 0) becomes (1, 1199), and y = 599
    // becomes 1.
    return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(Screen::height) - (static_cast<float>(y) + 0.5f) * sy};
}

void SdlInput::Collect(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, events);
}

void SdlInput::Handle(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int width = 0, height = 0;
                // The drawable's size is asked for because the screen is measured in pixels, not
                // in window units.
                SDL_GL_GetDrawableSize(window, &width, &height);
                Screen::SetResolution(width, height);
            }
            return;
        case SDL_MOUSEMOTION: {
            // SDL also makes mouse motion out of touches, marked with this id.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 at = ToScreen(event.motion.x, event.motion.y);
            events.push_back({.kind = InputEventKind::MouseMove, .position = at});
            // Only a left press that reached the game sets fingerDown, so a drag begun on the
            // overlay sends no touch moves.
            if (fingerDown) events.push_back({.kind = InputEventKind::TouchMove, .fingerId = 0, .position = at});
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(event.button.button);
            if (button < 0) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 at = ToScreen(event.button.x, event.button.y);
            const unsigned bit = 1u << button;
            // The overlay is asked about presses only, and before anything is queued, so a press
            // it takes adds no event.
            if (down && AdOverlay::Press(at, Screen::width, Screen::height)) {
                swallowedButtons |= bit;
                return;
            }
            // The game never saw this button go down, so it must not see it come up. Clearing the
            // bit lets the button's next press count again.
            if (!down && (swallowedButtons & bit)) {
                swallowedButtons &= ~bit;
                return;
            }
            // The move comes first, so the pointer is already in place when the button event is
            // read.
            events.push_back({.kind = InputEventKind::MouseMove, .position = at});
            events.push_back(
                {.kind = down ? InputEventKind::MouseDown : InputEventKind::MouseUp, .button = button, .position = at});
            // Touch events mark changes only: a second left press without a release between adds
            // no second TouchDown.
            if (button == 0 && down != fingerDown) {
                fingerDown = down;
                events.push_back(
                    {.kind = down ? InputEventKind::TouchDown : InputEventKind::TouchUp, .fingerId = 0, .position = at});
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key-down event while a key is held; the game gets the first one
            // only.
            if (event.key.repeat) return;
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key == KeyCode::None) return;
            events.push_back({.kind = event.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp, .key = key});
            return;
        }
        default: return;
    }
}
