/*
 * Measures the screen once when the component wakes, then answers device questions through static
 * members. OnCreated claims Instance and calls Init, which fills the size, ratio and diagonal that
 * the aspect classes depend on. The length conversions instead read Screen and the shared canvas
 * at each call, and player settings go straight through to PlayerPrefs.
 */
#include "studio/services/DeviceManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "studio/ui/CommonUI.h"

#include <algorithm>
#include <cmath>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {
// Puts the static state back to its starting values for a fresh run; stored preferences are left
// alone.
const bool reset = RunReset::Register([] {
    DeviceManager::Instance.Reset();
    DeviceManager::ResolutionChanged = false;
    DeviceManager::ScreenWidth = DeviceManager::ScreenHeight = 0.0f;
    DeviceManager::Pause = false;
    DeviceManager::Focus = true;
    DeviceManager::ScreenRatio = DeviceManager::DiagonalInches = 0.0f;
});
}  // namespace

bool DeviceManager::UseVibrate() { return PlayerPrefs::GetInt("UseVibrate", 1) == 1; }
void DeviceManager::UseVibrate(bool value) { PlayerPrefs::SetInt("UseVibrate", value ? 1 : 0); }
std::string DeviceManager::Name() { return PlayerPrefs::GetString("Name", "Player"); }
void DeviceManager::Name(const std::string& value) { PlayerPrefs::SetString("Name", value); }
std::string DeviceManager::CountryName() { return PlayerPrefs::GetString("CountryName", ""); }
void DeviceManager::CountryName(const std::string& value) { PlayerPrefs::SetString("CountryName", value); }

// The four classes meet without gaps, each lower bound included: 2048x1536 gives 1.33 and lands
// here, 2560x1600 gives 1.6, 1920x1080 gives 1.78 and 2400x1080 gives 2.22. The test above 0 keeps
// an unmeasured screen out of this class.
bool DeviceManager::IpadScreen() { return ScreenRatio > 0.0f && ScreenRatio < 1.45f; }
bool DeviceManager::GalaxyTabScreen() { return ScreenRatio >= 1.45f && ScreenRatio < 1.7f; }
bool DeviceManager::StandardScreen() { return ScreenRatio >= 1.7f && ScreenRatio < 1.9f; }
bool DeviceManager::GalaxyScreen() { return ScreenRatio >= 1.9f; }

bool DeviceManager::Landscape() {
    const ScreenOrientation orientation = Screen::orientation();
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

bool DeviceManager::InternetEnabled() {
    return Device::internetReachability() != NetworkReachability::NotReachable;
}

void DeviceManager::InternetEnabled(bool value) {
    if (Application::platform != RuntimePlatform::Android) return;
    Log::Info("DeviceManager: Wi-Fi switch asked %s", value ? "on" : "off");
}

std::string DeviceManager::GetCountryName() { return Device::RegionEnglishName(Device::LocaleCountryCode()); }

void DeviceManager::Vibrate(long millisec) {
    if (UseVibrate()) Device::Vibrate(millisec);
}

// At 160 dots per inch one dp equals one pixel, so at 320 dpi 10 dp become 20 px.
float DeviceManager::ConvertDpToPx(float dp) { return Screen::dpi * dp / 160.0f; }
float DeviceManager::ConvertPxToDp(float px) { return px * 160.0f / Screen::dpi; }

// Without a shared canvas (a zero size) the canvas conversions answer 0.
float DeviceManager::ConvertCanvasToScreenX(float canvasLength) {
    // Screen pixels per canvas unit: a 1080 pixel screen on a 720 unit canvas gives 1.5, so 100
    // units become 150 pixels.
    const float canvasWidth = CommonUI::RectSize().x;
    return canvasWidth != 0.0f ? static_cast<float>(Screen::width) / canvasWidth * canvasLength : 0.0f;
}

float DeviceManager::ConvertCanvasToScreenY(float canvasLength) {
    const float canvasHeight = CommonUI::RectSize().y;
    return canvasHeight != 0.0f ? static_cast<float>(Screen::height) / canvasHeight * canvasLength : 0.0f;
}

float DeviceManager::ConvertScreenToCanvas(float screenLength) {
    const float canvasWidth = CommonUI::RectSize().x;
    if (canvasWidth == 0.0f || Screen::width == 0) return 0.0f;
    return screenLength / (static_cast<float>(Screen::width) / canvasWidth);
}

float DeviceManager::ScaleCanvasLengthReferenceToDevice(float referenceLength) {
    const CanvasScaler* scaler = CommonUI::CanvasScaler();
    if (!scaler || scaler->referenceResolution.y == 0.0f) return 0.0f;
    return CommonUI::RectSize().y / scaler->referenceResolution.y * referenceLength;
}

bool DeviceManager::GetAndroidVersionNum(int& version) {
    const std::string text = Device::operatingSystem();
    // Reads exactly two characters after the first dash: "API-33" gives 33, while "API-9" is too
    // short and "API-9 " fails because the parse stops at the space. On false the caller's version
    // is untouched.
    const size_t dash = text.find('-');
    if (dash == std::string::npos || text.size() < dash + 3) return false;
    const std::string digits = text.substr(dash + 1, 2);
    char* end = nullptr;
    const long parsed = std::strtol(digits.c_str(), &end, 10);
    if (end == digits.c_str() || *end != '\0') return false;
    version = static_cast<int>(parsed);
    return true;
}

bool DeviceManager::IsPackageInstalled(const std::string& packageName) { return Device::IsPackageInstalled(packageName); }

std::vector<std::string> DeviceManager::GetCountryList() {
    std::vector<std::string> names;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        if (!*locales[i].getCountry()) continue;   // specific cultures only
        const std::string name = Device::RegionEnglishName(locales[i].getCountry());
        // Several locales share one country, such as en_CA and fr_CA, so a name is added only at
        // its first appearance; the order is that of the locale list.
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

bool DeviceManager::Init() {
    const bool landscape = Landscape();
    // Takes the long side as w in either orientation: 1080x2400 upright and 2400x1080 on its side
    // both give 2.22.
    const int w = landscape ? Screen::width : Screen::height;
    const int h = landscape ? Screen::height : Screen::width;
    ScreenRatio = static_cast<float>(w) / static_cast<float>(h);
    ScreenWidth = static_cast<float>(Device::NativeWidth());
    ScreenHeight = static_cast<float>(Device::NativeHeight());
    // Pythagoras over native pixels, then divided by the density: 1080x1920 at 400 dpi is about
    // 2203 / 400 = 5.5 inches. A density of 0 gives 0 instead of a division by zero.
    DiagonalInches = Screen::dpi > 0.0f ? std::sqrt(ScreenWidth * ScreenWidth + ScreenHeight * ScreenHeight) / Screen::dpi : 0.0f;
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    Application::targetFrameRate = 60;
    const std::string country = GetCountryName();
    // The measurements and the frame rate are already applied at this point, so false means just
    // that the country was not stored.
    if (country.empty()) {
        Log::Warning("DeviceManager: the locale names no known country; the stored country stays");
        return false;
    }
    CountryName(country);
    return true;
}

::Routine DeviceManager::ChangeResolution() {
    // Holds the flag up until the next frame, so code that polls it can notice the change.
    ResolutionChanged = true;
    co_await WaitForNextFrame{};
    ResolutionChanged = false;
}

void DeviceManager::OnCreated() {
    if (Instance && Instance.Get() != this) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    if (Init()) StartRoutine(ChangeResolution());
}

int IOSInstallChecker::isQuillfernInstalled(const std::string&) { return 0; }
// Only an answer of 1 counts as installed, so the fixed 0 above makes this false for each scheme.
bool IOSInstallChecker::IsPackageInstalled(const std::string& schemeName) { return isQuillfernInstalled(schemeName) == 1; }

REGISTER_COMPONENT(DeviceManager, Behaviour);
REGISTER_COMPONENT(DeviceDisplay, Behaviour);
REGISTER_COMPONENT(IOSInstallChecker, Behaviour);
