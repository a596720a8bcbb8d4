#pragma once
// Device facts and services: vibration, the locale's country, network reachability,
// the display's native size, the operating system and opening a URL in the
// browser. Headless, vibration and opened URLs are recorded and logged (nothing
// is started) and the network counts as reachable unless a test says not.

#include <string>
#include <string_view>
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

    // Opens an http, https or mailto URL (scheme in any case; no spaces or control
    // characters) in the browser or mail client, started with an argument vector,
    // never through a shell. Every URL accepted is recorded and logged; the
    // browser starts only when launching is switched on. A refused URL logs one
    // line and opens nothing. True when the URL was accepted.
    static bool OpenURL(const std::string& url);
    [[nodiscard]] static bool IsOpenableUrl(std::string_view url);
    // Every URL accepted this run, in order (for tests).
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
    // Off by default and in tests; the desktop backend turns it on. A new run leaves it as it is.
    static void SetLaunchUrls(bool launch);
    // Whether another app is installed: the packages a test named (none by default).
    [[nodiscard]] static bool IsPackageInstalled(const std::string& packageName);
    static void SetInstalledPackages(std::vector<std::string> packageNames);

    static void Reset();
};
