#pragma once
// Which platform runs the game, streaming-asset paths, network reachability, and
// vibration when the settings allow it.

#include "platform/core/Var.h"

#include <string>

class Platform {
public:
    [[nodiscard]] static bool IsEditor();
    [[nodiscard]] static bool IsWindows();
    [[nodiscard]] static bool IsAndroid();
    [[nodiscard]] static bool IsIOS();
    [[nodiscard]] static bool IsDesktop();
    [[nodiscard]] static bool IsSmart();
    [[nodiscard]] static bool IsRuntime();
    [[nodiscard]] static bool IsRuntimeAndNotDesktop();
    // The streaming-assets folder, "/" and value.
    [[nodiscard]] static std::string GetStreamingAssetPath(const std::string& value);
    [[nodiscard]] static bool IsInternet();
    // Vibrates for `second` seconds (whole milliseconds) while vibration is switched on.
    static void Vibrate(float second = 0.1f);
    // A float in wParam gives the seconds; anything else vibrates 0.1 s.
    static void funcVibrate(Var wParam, Var lParam);
};
