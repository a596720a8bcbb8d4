/*
 * Keeps visit data in PlayerPrefs and works out from it, at start, how long the app was away and
 * whether a new calendar day has begun. Creation claims the single instance and computes
 * OfflineTime; the begin step then compares the stored moment with today's midnight. Losing focus
 * stores a new moment, which the next start reads back. The stored text is local time, written and
 * read by the formatter and parser here.
 */
#include "studio/services/AccessManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

#include <cstdio>

namespace {

const bool reset = RunReset::Register([] {
    AccessManager::Instance.Reset();
    AccessManager::OfflineTime = 0.0;
});

bool GetBool(const char* key, bool fallback) { return PlayerPrefs::GetInt(key, fallback ? 1 : 0) != 0; }
void SetBool(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// Local midnight of the day of `moment`.
std::time_t StartOfDay(std::time_t moment) {
    std::tm day = Clock::Local(moment);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    // Midnight can lie on the other side of a clock change than the given moment, so mktime is
    // left to work out daylight saving.
    day.tm_isdst = -1;
    return std::mktime(&day);
}

}  // namespace

std::string AccessManager::FormatMoment(std::time_t moment) {
    const std::tm local = Clock::Local(moment);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

bool AccessManager::ParseMoment(const std::string& text, std::time_t& moment) {
    std::tm local{};
    int consumed = 0;
    // %n stores how many characters were read and is not counted in the result of 6. Comparing it
    // with the text length refuses trailing characters: a full text has 19, and one more character
    // leaves 19 against 20.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size()))
        return false;
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60)
        return false;
    // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    moment = std::mktime(&local);
    return moment != static_cast<std::time_t>(-1);
}

std::time_t AccessManager::LastAccess() {
    const std::time_t now = Clock::Now();
    if (!PlayerPrefs::HasKey("LastAccess")) return now;
    const std::string stored = PlayerPrefs::GetString("LastAccess");
    std::time_t moment = now;
    if (ParseMoment(stored, moment)) return moment;
    // An unreadable stored moment counts as now and is written anew.
    Log::Warning("AccessManager: stored \"LastAccess\" [%s] does not read; taken as now", stored.c_str());
    LastAccess(now);
    return now;
}

void AccessManager::LastAccess(std::time_t moment) { PlayerPrefs::SetString("LastAccess", FormatMoment(moment)); }
int AccessManager::AccessDayNum() { return PlayerPrefs::GetInt("AccessDayNum", 0); }
void AccessManager::AccessDayNum(int value) { PlayerPrefs::SetInt("AccessDayNum", value); }
int AccessManager::AccessDayInRowNum() { return PlayerPrefs::GetInt("AccessDayInRowNum", 1); }
void AccessManager::AccessDayInRowNum(int value) { PlayerPrefs::SetInt("AccessDayInRowNum", value); }
bool AccessManager::FirstAccess() { return GetBool("FirstAccess", true); }
void AccessManager::FirstAccess(bool value) { SetBool("FirstAccess", value); }
bool AccessManager::TodayRateApp() { return GetBool("TodayRateApp", false); }
void AccessManager::TodayRateApp(bool value) { SetBool("TodayRateApp", value); }
bool AccessManager::RateApp() { return GetBool("RateApp", false); }
void AccessManager::RateApp(bool value) { SetBool("RateApp", value); }
bool AccessManager::Social() { return GetBool("Social", false); }
void AccessManager::Social(bool value) { SetBool("Social", value); }

void AccessManager::OnCreated() {
    // A second instance switches its object off and leaves Instance and OfflineTime as the first
    // one set them.
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    OfflineTime = std::difftime(Clock::Now(), LastAccess());
}

void AccessManager::OnBegin() {
    // Last seen at 23:50 and started at 00:10 counts as a new day; 08:00 and 20:00 of one day do
    // not. On a first start LastAccess returns now, so that day is not counted.
    if (StartOfDay(Clock::Now()) <= LastAccess()) return;
    AccessDayNum(AccessDayNum() + 1);
    TodayRateApp(false);
}

void AccessManager::OnAppFocus(bool focusStatus) {
    if (!focusStatus) LastAccess(Clock::Now());
}

REGISTER_COMPONENT(AccessManager, Behaviour);
