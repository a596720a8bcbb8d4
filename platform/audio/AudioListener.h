#pragma once
// AudioListener: the ears of the scene, and the global volume and pause of all
// audio. While paused, every source's playback time stands still (sources keep
// their state and resume where they were).

#include "platform/scene/Behaviour.h"

class AudioListener : public Behaviour {
public:
    // Loudness of everything heard, 0..1 (the backend applies it).
    [[nodiscard]] static float volume();
    static void SetVolume(float value);
    [[nodiscard]] static bool pause();
    static void SetPause(bool paused);

    // The audio clock: real seconds since the run started, less the time spent
    // paused. Sources time their playback on it, so the game's time scale does
    // not slow sounds down.
    [[nodiscard]] static double Clock();

    static void Reset();
};
