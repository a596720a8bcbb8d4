#pragma once
// The keys Input reports. Printable keys and the usual control keys carry their
// ASCII codes (letters as lower case); the rest follow from 256. Mouse buttons are
// keys too, so GetKey(KeyCode::Mouse0) reads the left button. The back key of a
// phone arrives as Escape.

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 256, DownArrow, RightArrow, LeftArrow,
    Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
    // One past the last key; not a key.
    Count
};

constexpr int keyCodeCount = static_cast<int>(KeyCode::Count);
constexpr int mouseButtonCount = static_cast<int>(KeyCode::Mouse6) - static_cast<int>(KeyCode::Mouse0) + 1;
