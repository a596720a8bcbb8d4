#pragma once
// AudioLog: every sound started this run, in order, for tests and traces. Audio
// sources and the native sound pool add to it; a new run starts it empty.

#include <string>
#include <vector>

struct AudioPlayed {
    std::string source;       // the source's object name, or "SoundPool"
    std::string clip;         // the clip's name, or the pool's file path
    float volume = 0.0f;      // source volume times the call's scale (pool: left volume); not clamped
    bool oneShot = false;
    bool loop = false;
    bool muted = false;       // started on a muted source: tracked but not heard
};

class AudioLog {
public:
    [[nodiscard]] static const std::vector<AudioPlayed>& Entries();
    static void Add(AudioPlayed entry);
    static void Clear();
};
