/*
 * Answers platform questions and keeps the request to quit as a flag for others to read.
 */
#include "platform/loop/Application.h"

#include "platform/device/Device.h"

namespace {
bool quitRequested = false;
}

bool Application::isEditor() {
    return platform == RuntimePlatform::LinuxEditor || platform == RuntimePlatform::WindowsEditor ||
           platform == RuntimePlatform::OSXEditor;
}

bool Application::isMobilePlatform() {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

void Application::OpenURL(const std::string& url) { Device::OpenURL(url); }

void Application::Quit() {
    if (wantsToQuit && !wantsToQuit()) return;
    quitRequested = true;
}
bool Application::IsQuitRequested() { return quitRequested; }

// Names, version and folder paths keep their values. The platform returns to Android, so a caller
// that wants another must set it afterwards.
void Application::Reset() {
    platform = RuntimePlatform::Android;
    targetFrameRate = -1;
    runInBackground = true;
    quitRequested = false;
    wantsToQuit = nullptr;
}
