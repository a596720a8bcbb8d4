#pragma once
// Dates stored as text in the preferences ("OfflineTime", "Weekly.Reward",
// "Roulette.Time", "DailyMission.Time"): the local date and time written as
// "YYYY-MM-DD hh:mm:ss" and read back with the same format. Every time rule reads the
// engine's Clock, so tests fix the day and the hour.

#include <ctime>
#include <optional>
#include <string>

class DateStamp {
public:
    // The text of a moment (of now without one).
    [[nodiscard]] static std::string Write(std::time_t moment);
    [[nodiscard]] static std::string Now();
    // The moment a text stands for; none for a text that is not such a date.
    [[nodiscard]] static std::optional<std::time_t> Read(const std::string& text);
    // The moment stored under a key: none when the key is absent or empty; a text that
    // is not a date is logged (key, text, `instead`) and reads as none too.
    [[nodiscard]] static std::optional<std::time_t> Stored(const std::string& key, const char* instead);
    // Stores now under the key.
    static void Stamp(const std::string& key);
    // Day of the year (0..365) of a moment in local time.
    [[nodiscard]] static int DayOfYear(std::time_t moment);
};
