#pragma once
// The studio library's device and screen service: measures the screen once when it
// comes to life, keeps the screen awake, fixes the frame rate and stores the
// device's country; afterwards everything is reached through static operations.
// It classifies the screen into four aspect classes, converts lengths between
// density-independent units, pixels and the shared canvas, and keeps the player's
// name and the vibration switch in the preference store.

#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

class DeviceManager : public Behaviour {
public:
    static inline Ref<DeviceManager> Instance;
    static inline bool ResolutionChanged = false;
    static inline float ScreenWidth = 0.0f;    // the display's native width in pixels
    static inline float ScreenHeight = 0.0f;
    static inline bool Pause = false;
    static inline bool Focus = true;
    static inline float ScreenRatio = 0.0f;    // long side over short side; 0 before measuring
    static inline float DiagonalInches = 0.0f;

    // Stored switches and texts ("UseVibrate": only a stored 1 is on).
    [[nodiscard]] static bool UseVibrate();
    static void UseVibrate(bool value);
    [[nodiscard]] static std::string Name();
    static void Name(const std::string& value);
    [[nodiscard]] static std::string CountryName();
    static void CountryName(const std::string& value);

    // Aspect classes by ScreenRatio; all false before the screen was measured.
    [[nodiscard]] static bool IpadScreen();
    [[nodiscard]] static bool GalaxyTabScreen();
    [[nodiscard]] static bool StandardScreen();
    [[nodiscard]] static bool GalaxyScreen();

    [[nodiscard]] static bool Landscape();
    [[nodiscard]] static bool InternetEnabled();
    // Asks the system to switch Wi-Fi on or off (Android only).
    static void InternetEnabled(bool value);
    // The English name of the region of the device's default locale ("" when unknown).
    [[nodiscard]] static std::string GetCountryName();
    static void Vibrate(long millisec = 300);
    [[nodiscard]] static float ConvertDpToPx(float dp);
    [[nodiscard]] static float ConvertPxToDp(float px);
    [[nodiscard]] static float ConvertCanvasToScreenX(float canvasLength);
    [[nodiscard]] static float ConvertCanvasToScreenY(float canvasLength);
    [[nodiscard]] static float ConvertScreenToCanvas(float screenLength);
    [[nodiscard]] static float ScaleCanvasLengthReferenceToDevice(float referenceLength);
    // The two digits after the first '-' of the system's description.
    static bool GetAndroidVersionNum(int& version);
    [[nodiscard]] static bool IsPackageInstalled(const std::string& packageName);
    [[nodiscard]] static std::vector<std::string> GetCountryList();

    // Measures the screen and stores the country; false when the country lookup failed.
    bool Init();
    ::Routine ChangeResolution();

protected:
    void OnCreated() override;
    void OnAppPause(bool pauseStatus) override { Pause = pauseStatus; }
    void OnAppFocus(bool focusStatus) override { Focus = focusStatus; }
};

// A fixed display scale.
class DeviceDisplay : public Behaviour {
public:
    [[nodiscard]] static int scaleFactor() { return 1; }
};

// Whether another app is installed, asked of the iOS build.
class IOSInstallChecker : public Behaviour {
public:
    // The native answer: 1 when an app of that URL scheme is installed (0 off iOS).
    static int isQuillfernInstalled(const std::string& schemeName);
    [[nodiscard]] static bool IsPackageInstalled(const std::string& schemeName);
};
