#pragma once
// Device facts and services: vibration, the locale's country, network reachability,
// the display's native size and the operating system. Headless, vibration is
// recorded and logged and the network counts as reachable unless a test says not.

#include <string>
#include <vector>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    static void Vibrate(long milliseconds);
    // Every vibration asked for this run, in milliseconds (for tests).
    [[nodiscard]] static const std::vector<long>& Vibrations();

    [[nodiscard]] static NetworkReachability internetReachability();
    static void SetReachability(NetworkReachability reachability);

    // The two-letter country code of the default locale ("" when it has none).
    [[nodiscard]] static std::string LocaleCountryCode();
    // Uses another locale as the default (a test's choice); "" returns to the environment's.
    static void SetLocale(const std::string& localeName);
    // The English name of a region by its two-letter code; "" for a code that names none.
    [[nodiscard]] static std::string RegionEnglishName(const std::string& countryCode);

    // The main display's native size in pixels (the screen size when headless).
    [[nodiscard]] static int NativeWidth();
    [[nodiscard]] static int NativeHeight();
    [[nodiscard]] static std::string operatingSystem();
    [[nodiscard]] static std::string deviceModel();

    static void Reset();
};
