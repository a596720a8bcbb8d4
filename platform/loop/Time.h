#pragma once
// Frame time of the engine, written by the frame loop at the start of each frame.
// deltaTime is scaled and capped by maximumDeltaTime; the unscaled values are real
// frame time. Inside OnPhysicsStep deltaTime reads fixedDeltaTime.

class Time {
public:
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline double timeAsDouble = 0.0;
    static inline float unscaledTime = 0.0f;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline long long frameCount = 0;
    // Set by the game; 0 stops game time (and fixed steps), real time goes on.
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    static void Reset();
};
