/*
 * Holds the placement names as compile-time string constants, so callers share one spelling. The
 * text is what identifies a placement: renaming a constant affects callers in the code, while
 * editing its string changes the name that is passed on. These are plain character pointers, so
 * compare them by content, not with ==.
 */
#pragma once
// Rewarded-video placement names given to the publisher's SDK.

class RVName {
public:
    static constexpr const char* BUILD_META = "BUILD_META";
    // The one constant whose text differs from its own name.
    static constexpr const char* Hint = "X-ray";
    static constexpr const char* RESET_DAILY = "RESET_DAILY";
    static constexpr const char* DAILY_MISSION = "DAILY_MISSION";
    static constexpr const char* Skin_Store = "Skin_Store";
    static constexpr const char* Skip_Level = "Skip_Level";
    static constexpr const char* TOURNAMENT_RETRY = "TOURNAMENT_RETRY";
    static constexpr const char* TOURNAMENT_BONUS = "TOURNAMENT_BONUS";
    static constexpr const char* Revive_RV = "Revive_RV";
    static constexpr const char* Offline_Earnings = "Offline_Earnings";
    static constexpr const char* More_Coins = "More_Coins";
    static constexpr const char* Gift_Progression = "Gift_Progression";
    static constexpr const char* Gift_Claim = "Gift_Claim";
    static constexpr const char* Extra_Spin = "Extra_Spin";
    static constexpr const char* End_Level_Winning = "End_Level_Winning";
    static constexpr const char* Daily_Reward = "Daily_Reward";
    static constexpr const char* Challenge_Level = "Challenge_Level";
    static constexpr const char* Radar_Balloon = "Radar_Balloon";
};
