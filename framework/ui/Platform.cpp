/*
 * Answers platform questions from Application and Device, and sends vibration through the player's
 * setting. The editor and the desktop players together count as desktop, and IsSmart is the exact
 * opposite of IsDesktop.
 */
#include "framework/ui/Platform.h"

#include "framework/services/Config.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"

bool Platform::IsEditor() { return Application::isEditor(); }

bool Platform::IsWindows() {
    // The desktop window counts as a desktop player here, so that the mouse stands in for a finger.
    return Application::platform == RuntimePlatform::WindowsPlayer ||
           Application::platform == RuntimePlatform::WindowsEditor ||
           Application::platform == RuntimePlatform::LinuxPlayer;
}

bool Platform::IsAndroid() { return Application::platform == RuntimePlatform::Android; }
bool Platform::IsIOS() { return Application::platform == RuntimePlatform::IPhonePlayer; }
bool Platform::IsDesktop() { return IsEditor() || IsWindows(); }
bool Platform::IsSmart() { return !IsEditor() && !IsWindows(); }
bool Platform::IsRuntime() { return !IsEditor(); }
// IsDesktop already includes the editor, so this gives the same answer as IsSmart.
bool Platform::IsRuntimeAndNotDesktop() { return !IsEditor() && !IsDesktop(); }

std::string Platform::GetStreamingAssetPath(const std::string& value) {
    return Application::streamingAssetsPath + "/" + value;
}

bool Platform::IsInternet() { return Device::internetReachability() != NetworkReachability::NotReachable; }

void Platform::Vibrate(float second) {
    if (!Config::IsVibrate()) return;
    // Seconds become whole milliseconds with the fraction cut off: 0.1 gives 100, and anything
    // below 0.001 gives 0.
    Device::Vibrate(static_cast<long>(second * 1000.0f));
}

// A wParam that does not hold a float falls back to 0.1 seconds.
void Platform::funcVibrate(Var wParam, Var) { Vibrate(wParam.Is<float>() ? wParam.As<float>() : 0.1f); }
