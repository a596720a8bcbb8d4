#pragma once
// Screen metrics against the design size of 1024 x 2048 canvas units.

class ScreenInterface {
public:
    static constexpr float fStandardWidth = 1024.0f;
    static constexpr float fStandardHeight = 2048.0f;

    // The main UI canvas's size in canvas units; 0 without a canvas.
    [[nodiscard]] static float Width();
    [[nodiscard]] static float Height();
    // The UI scale: the smaller of 1024 / screen width and 2048 / screen height (a
    // zero side gives 0 for its term).
    [[nodiscard]] static float GetScreenSize();
    // 1024 / screen width; 0 for a zero width.
    [[nodiscard]] static float GetScreenRate();
};
