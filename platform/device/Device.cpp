/*
 * Answers questions about the device from one shared state that tests can set, and records
 * vibrations and URLs instead of relying on real hardware. An opened URL is first checked, then
 * recorded and logged, and only then handed to a browser process when launching is on. Processes
 * started that way are collected later, without waiting for them. The state is put back by a reset
 * function registered at start-up.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Screen.h"

#include "platform/content/TextFiles.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

extern char** environ;

namespace {

struct DeviceState {
    std::vector<long> vibrations;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string locale;
    std::vector<std::string> openedUrls;
    bool launchUrls = false;
    std::vector<std::string> installedPackages;
    std::vector<pid_t> launched;   // browser starters not yet reaped
};

// The state is built on first use, so it is ready whichever file's statics are initialised first.
DeviceState& State() {
    static DeviceState state;
    return state;
}

const bool reset = RunReset::Register([] { Device::Reset(); });

// The URL as one safe log line: control characters shown as '?'.
std::string Printable(std::string_view url) {
    // At most 200 bytes are kept, so a huge URL cannot flood the log.
    std::string text(url.substr(0, 200));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

void ReapLaunched() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so only those stay listed. An
    // exited child returns its pid and an error returns -1; both are dropped. Without this call
    // finished children would remain as zombies.
    std::erase_if(State().launched, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void Launch(const std::string& url) {
    ReapLaunched();
    char program[] = "xdg-open";
    // The argument vector takes writable char pointers, hence the local copies of the program name
    // and the URL.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH and returns the error number itself rather than setting errno.
    const int failed = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Warning("Device: cannot start xdg-open for [%s] (error %d); nothing opened", Printable(url).c_str(), failed);
        return;
    }
    State().launched.push_back(pid);
}

}  // namespace

void Device::Vibrate(long milliseconds) {
    State().vibrations.push_back(milliseconds);
    Log::Debug("Device: vibrate %ld ms", milliseconds);
}

const std::vector<long>& Device::Vibrations() { return State().vibrations; }

NetworkReachability Device::internetReachability() { return State().reachability; }
void Device::SetReachability(NetworkReachability reachability) { State().reachability = reachability; }

void Device::SetLocale(const std::string& localeName) { State().locale = localeName; }

std::string Device::LocaleCountryCode() {
    // The environment's locale ("en_US.UTF-8") unless a test chose one.
    const icu::Locale locale =
        State().locale.empty() ? icu::Locale::getDefault() : icu::Locale::createFromName(State().locale.c_str());
    const char* country = locale.getCountry();
    return country ? country : "";
}

std::string Device::RegionEnglishName(const std::string& countryCode) {
    if (countryCode.size() != 2) return {};
    // An empty language leaves a locale that names only the region.
    const icu::Locale region("", countryCode.c_str());
    icu::UnicodeString name;
    region.getDisplayCountry(icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    // ICU echoes an unknown code back unchanged.
    if (text.empty() || text == countryCode) return {};
    return text;
}

int Device::NativeWidth() { return Screen::width; }
int Device::NativeHeight() { return Screen::height; }
std::string Device::operatingSystem() { return "Android OS 13 / API-33"; }
std::string Device::deviceModel() { return "Headless"; }

bool Device::IsOpenableUrl(std::string_view url) {
    // The cast keeps bytes above 0x7f from turning negative where char is signed, so UTF-8 text
    // passes this test.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = TextFiles::ToLower(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme != "http" && scheme != "https") return false;
    // "//" and a host before any path, query or fragment.
    if (!rest.starts_with("//")) return false;
    // The search starts after the slashes: in "//host/a" it finds index 6, and 6 - 2 gives the
    // four letters "host". With no delimiter the length is huge and substr stops at the end;
    // "///a" gives length 0 and is refused.
    const std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    return !host.empty();
}

bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Device: URL [%s] refused: only http, https and mailto open; nothing opened",
                     Printable(url).c_str());
        return false;
    }
    // Recorded before launching, so a browser that fails to start still leaves the URL listed and
    // the result true.
    State().openedUrls.push_back(url);
    Log::Info("Device: open URL [%s]", url.c_str());
    if (State().launchUrls) Launch(url);
    return true;
}

const std::vector<std::string>& Device::OpenedUrls() { return State().openedUrls; }

void Device::SetLaunchUrls(bool launch) { State().launchUrls = launch; }

bool Device::IsPackageInstalled(const std::string& packageName) {
    const auto& installed = State().installedPackages;
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

void Device::SetInstalledPackages(std::vector<std::string> packageNames) {
    State().installedPackages = std::move(packageNames);
}

void Device::Reset() {
    State().openedUrls.clear();
    // Starters still running keep their place in the list, so that a later call can collect them.
    ReapLaunched();
    State().vibrations.clear();
    State().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    State().locale.clear();
    State().installedPackages.clear();
}
