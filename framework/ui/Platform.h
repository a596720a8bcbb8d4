#pragma once
// Platform tests of the running build.

class Platform {
public:
    // Running in the engine's editor.
    [[nodiscard]] static bool IsEditor();
};
