#pragma once
// Frame time of the engine, written by the frame loop at the start of each frame.
// deltaTime is scaled and capped by maximumDeltaTime; the unscaled values are real
// frame time. Inside OnPhysicsStep deltaTime reads fixedDeltaTime.
//
// The clocks and the frame count are read-only to the game: they are references to
// the engine's own values, which only the frame loop writes (tests move them by
// stepping frames). The time scale is the game's to set.

// The values behind Time; the one instance is Time's own.
struct TimeClocks {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float time = 0.0f;
    double timeAsDouble = 0.0;
    float unscaledTime = 0.0f;
    double unscaledTimeAsDouble = 0.0;
    float realtimeSinceStartup = 0.0f;
    float fixedTime = 0.0f;
    long long frameCount = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

class Time {
    static inline TimeClocks clocks;

public:
    static inline const float& deltaTime = clocks.deltaTime;
    static inline const float& unscaledDeltaTime = clocks.unscaledDeltaTime;
    static inline const float& time = clocks.time;
    static inline const double& timeAsDouble = clocks.timeAsDouble;
    static inline const float& unscaledTime = clocks.unscaledTime;
    static inline const double& unscaledTimeAsDouble = clocks.unscaledTimeAsDouble;
    static inline const float& realtimeSinceStartup = clocks.realtimeSinceStartup;
    static inline const float& fixedTime = clocks.fixedTime;
    static inline const long long& frameCount = clocks.frameCount;
    static inline const float& fixedDeltaTime = clocks.fixedDeltaTime;
    static inline const float& maximumDeltaTime = clocks.maximumDeltaTime;
    // Set by the game; 0 stops game time (and fixed steps), real time goes on.
    // Negative values count as 0.
    static inline float timeScale = 1.0f;

private:
    friend class Engine;
    static void Reset();
};
