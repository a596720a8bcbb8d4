#pragma once
// The three daily missions, their kinds and their counting.

enum class DAILY_MISSION {
    NOTHING = 0,
    LEVEL_CLEAR = 1,
    TARGET_HIT = 2,
    CHALLENGE_CLEAR = 3,
    SHOOT = 4,
    ROULETTE = 5,
    VIEW_AD = 6,
    TOURNAMENT_HIT = 7,
    HEADSHOT = 8,
    END = 9,
};

class DailyMission {
public:
    // Starts the daily missions for this run.
    static void OnAfterSceneLoadRuntimeMethod();
    // Counts one event of a kind toward the missions of that kind.
    static void Complete(DAILY_MISSION nType);
    // Draws a new set of missions for the day.
    static void Reset();
};
