#pragma once
// The scene change behind a captured-screen fade. This form changes at once,
// without the capture and the fade.

#include "framework/app/SceneLevel.h"
#include "platform/core/Callback.h"

class SceneChanger {
public:
    // Loads the scene with that build index additively, then calls func.
    static void ON(SceneLevel nSceneIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // Calls func without loading anything.
    static void ON(const Callback& func, Var wParam = {}, Var lParam = {});
    // Ends the change.
    static void OFF();
};
