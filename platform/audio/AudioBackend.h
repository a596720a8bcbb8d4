#pragma once
// AudioBackend: what makes sound. The engine tells it each start, stop and pause of
// an audio source and of the native sound pool; the default one is silent, and the
// desktop backend puts a mixer behind it. Volumes and mutes changed while a sound
// plays are fields the backend reads from the source itself.

#include <string>

class AudioClip;
class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `volume` is the source's volume times the call's scale (one-shots), before the listener's.
    virtual void Play(const AudioSource& /*source*/, const AudioClip& /*clip*/, float /*volume*/, bool /*oneShot*/) {}
    // Ends everything the source plays (its clip and its one-shots).
    virtual void Stop(const AudioSource& /*source*/) {}
    virtual void SetPaused(const AudioSource& /*source*/, bool /*paused*/) {}
    virtual void SetListener(float /*volume*/, bool /*paused*/) {}
    // The sound pool: `file` is the loaded file's path; `loop` counts repeats (-1 for ever).
    virtual void PoolPlay(int /*streamId*/, const std::string& /*file*/, float /*left*/, float /*right*/,
                          int /*priority*/, int /*loop*/, float /*rate*/) {}
    virtual void PoolStop(int /*streamId*/) {}

    // The backend in use (the silent one unless another was set).
    static AudioBackend& Current();
    // Uses `backend` (not owned; it must outlive its use); null returns to silence.
    static void Set(AudioBackend* backend);
};
