#pragma once
// The three daily missions.

class DailyMission {
public:
    // Starts the daily missions for this run.
    static void OnAfterSceneLoadRuntimeMethod();
};
