/*
 * Turns moments into local date text and back, and keeps such text in the player preferences. Now
 * and Stamp go through Write and Stored goes through Read; both directions share kFormat, so a
 * change to it can make dates stored earlier unreadable.
 */
#include "framework/data/DateStamp.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <iomanip>
#include <sstream>

namespace {
constexpr const char* kFormat = "%Y-%m-%d %H:%M:%S";
}  // namespace

std::string DateStamp::Write(std::time_t moment) {
    const std::tm local = Clock::Local(moment);
    std::ostringstream text;
    text << std::put_time(&local, kFormat);
    return text.str();
}

std::string DateStamp::Now() { return Write(Clock::Now()); }

std::optional<std::time_t> DateStamp::Read(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, kFormat);
    if (in.fail()) return std::nullopt;
    // Nothing but blanks may follow the date.
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    // Minus one lets mktime work out whether daylight saving applies; the zero left by local{}
    // would mean standard time and could turn a summer noon into 13:00.
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    // mktime reports failure as -1, so that value cannot be passed on as a moment.
    if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
    return moment;
}

std::optional<std::time_t> DateStamp::Stored(const std::string& key, const char* instead) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const std::optional<std::time_t> moment = Read(text);
    if (!moment) Log::Warning("preferences: %s \"%s\" is not a date; %s", key.c_str(), text.c_str(), instead);
    return moment;
}

void DateStamp::Stamp(const std::string& key) { PlayerPrefs::SetString(key, Now()); }

int DateStamp::DayOfYear(std::time_t moment) { return Clock::Local(moment).tm_yday; }
