#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Screen.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

struct DeviceState {
    std::vector<long> vibrations;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string locale;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

const bool reset = RunReset::Register([] { Device::Reset(); });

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

void Device::Reset() {
    State().vibrations.clear();
    State().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    State().locale.clear();
}
