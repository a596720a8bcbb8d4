#pragma once
// SoundPool: the native pool of short sounds. Files are loaded once and get a
// sound id; each play gets a stream id. At most `maxStreams` streams sound at a
// time: a new play stops the oldest stream of the lowest priority when that
// priority is not above its own, and fails otherwise. Streams are timed in real
// seconds like audio sources. Headless nothing is heard: the state is kept, the
// plays are recorded (here and in the AudioLog) and the backend is told.

#include <memory>
#include <string>
#include <vector>

class SoundPool {
public:
    struct Played {
        int streamId = 0;
        int soundId = 0;
        std::string path;
        float leftVolume = 0.0f;
        float rightVolume = 0.0f;   // already resolved: -1 was asked for "as left"
        int priority = 0;
        int loop = 0;               // repeats after the first play; -1 for ever
        float rate = 1.0f;
    };

    // A pool for `maxStreams` streams at a time (at least one).
    [[nodiscard]] static std::unique_ptr<SoundPool> Make(int maxStreams);
    explicit SoundPool(int maxStreams);

    // Loads a file (relative paths are under the streaming-assets folder); the
    // sound id, or 0 (after a log line) when the file is missing or not a sound.
    int Load(const std::string& path);
    // Plays a loaded sound; rightVolume -1 means the same as leftVolume. Volumes
    // are clamped to 0..1 and the rate to 0.5..2. Returns the stream id (from 1),
    // or 0 for an unknown sound, a released pool or no free stream.
    int Play(int soundId, float leftVolume, float rightVolume = -1.0f, int priority = 1, int loop = 0,
             float rate = 1.0f);
    // Ends a stream; nothing for one that ended or never was.
    void Stop(int streamId);
    // Ends every stream and forgets the sounds; later loads and plays answer 0.
    void Release();

    [[nodiscard]] bool IsPlaying(int streamId) const;
    [[nodiscard]] int maxStreams() const { return streamLimit; }
    // Every successful play of this pool, in order.
    [[nodiscard]] const std::vector<Played>& Plays() const { return plays; }

private:
    struct Sound {
        int id = 0;
        std::string path;
        double seconds = 0.0;   // 0 when unknown: such a sound ends at once unless it loops
    };
    struct Stream {
        int id = 0;
        int priority = 0;
        double endsAt = 0.0;    // audio clock; ignored when it loops for ever
        bool forever = false;
    };
    [[nodiscard]] bool Sounding(const Stream& stream, double now) const;
    [[nodiscard]] bool MakeRoom(int priority);

    int streamLimit;
    bool isReleased = false;
    int nextSoundId = 1;
    int nextStreamId = 1;
    std::vector<Sound> sounds;
    std::vector<Stream> streams;
    std::vector<Played> plays;
};
