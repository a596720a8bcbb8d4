#pragma once
// MixerAudioBackend: the desktop window's sound, through SDL2_mixer. Clips are
// decoded from their file bytes once and kept while the clip lives; every play
// takes a free channel of a fixed set, at the source's volume (silent when muted)
// times the listener's. Volume, mute and pitch are read when a sound starts: a
// change while it plays is heard from its next start, and pitch is not applied.

#include "platform/audio/AudioBackend.h"
#include "platform/core/Ref.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the audio device; false (with a log line) when there is none, and the
    // game stays silent.
    bool Open();

    void Play(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) override;
    void Stop(const AudioSource& source) override;
    void SetPaused(const AudioSource& source, bool paused) override;
    void SetListener(float volume, bool paused) override;
    void PoolPlay(int streamId, const std::string& file, float left, float right, int priority, int loop,
                  float rate) override;
    void PoolStop(int streamId) override;

private:
    struct Owner {
        int source = 0;       // instance id of the audio source, 0 for none
        int stream = 0;       // sound pool stream, 0 for none
        bool oneShot = false;
    };
    struct Decoded {
        Ref<Object> clip;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    Mix_Chunk* ChunkOfFile(const std::string& file);
    // Starts the chunk on a free channel for `owner`; the channel, or -1.
    int Start(Mix_Chunk* chunk, int loops, float volume, Owner owner);
    void DropDeadClips();

    bool opened = false;
    float listenerVolume = 1.0f;
    std::vector<Owner> channels;
    std::unordered_map<int, Decoded> clips;   // by clip instance id
    std::map<std::string, Mix_Chunk*> files;
};
