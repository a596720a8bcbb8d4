#pragma once
// Visit counting: the moment the app last lost focus, the days on which it was
// started, the time spent away, and the stored flags of the rating and social
// screens. Bools are stored as 1 and 0 and read as true for anything but 0.

#include "platform/scene/Behaviour.h"

#include <ctime>
#include <string>

class AccessManager : public Behaviour {
public:
    static inline Ref<AccessManager> Instance;
    // Seconds between the last loss of focus and this start (about 0 on the first start).
    static inline double OfflineTime = 0.0;

    // The last loss of focus; now when none is stored (or the stored text is unreadable).
    [[nodiscard]] static std::time_t LastAccess();
    static void LastAccess(std::time_t moment);
    // Days after the first on which the app was started.
    [[nodiscard]] static int AccessDayNum();
    static void AccessDayNum(int value);
    [[nodiscard]] static int AccessDayInRowNum();
    static void AccessDayInRowNum(int value);
    [[nodiscard]] static bool FirstAccess();
    static void FirstAccess(bool value);
    [[nodiscard]] static bool TodayRateApp();
    static void TodayRateApp(bool value);
    [[nodiscard]] static bool RateApp();
    static void RateApp(bool value);
    [[nodiscard]] static bool Social();
    static void Social(bool value);

    // The stored text of a moment, and the moment of a text (false when it does not read).
    [[nodiscard]] static std::string FormatMoment(std::time_t moment);
    [[nodiscard]] static bool ParseMoment(const std::string& text, std::time_t& moment);

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnAppFocus(bool focusStatus) override;
};
