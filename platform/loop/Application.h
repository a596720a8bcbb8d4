#pragma once
// Facts about the running application: platform, folders, product, and the
// request to quit.

#include <functional>
#include <string>

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, LinuxEditor, WindowsEditor, OSXEditor };

class Application {
public:
    // Headless runs report the Android player (the game's main target) unless the
    // engine settings choose another; nothing reports the editor unless a test asks.
    static inline RuntimePlatform platform = RuntimePlatform::Android;
    static inline int targetFrameRate = -1;
    static inline bool runInBackground = true;
    static inline std::string productName = "Sniper";
    static inline std::string companyName = "Quillfern";
    static inline std::string version = "1.0.0";
    static inline std::string persistentDataPath;
    static inline std::string streamingAssetsPath;
    static inline std::string temporaryCachePath;
    static inline std::string dataPath;

    [[nodiscard]] static bool isEditor();
    [[nodiscard]] static bool isMobilePlatform();
    // Opens an http, https or mailto address in the browser or mail program (see
    // Device::OpenURL); others are refused with a log line.
    static void OpenURL(const std::string& url);
    // Asks the frame loop to stop after this frame, unless wantsToQuit answers false.
    static void Quit();
    // The quit-permission question; empty: quitting is always allowed.
    static inline std::function<bool()> wantsToQuit;
    [[nodiscard]] static bool IsQuitRequested();
    static void Reset();
};
