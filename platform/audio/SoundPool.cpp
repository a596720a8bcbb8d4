/*
 * Turns loaded files into sound ids and plays into timed streams, by bookkeeping on the audio
 * clock; the backend is told of starts and of early stops. No timer removes a stream that has run
 * out: it stays listed until a later call takes it out, so the code asks Sounding before it treats
 * a stream as live. Ids count up from 1 and are not reused within a pool, which leaves 0 free to
 * mean failure.
 */
#include "platform/audio/SoundPool.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Log.h"
#include "platform/loop/Application.h"

#include <algorithm>
#include <filesystem>

std::unique_ptr<SoundPool> SoundPool::Make(int maxStreams) { return std::make_unique<SoundPool>(maxStreams); }

SoundPool::SoundPool(int maxStreams) : streamLimit(std::max(maxStreams, 1)) {}

int SoundPool::Load(const std::string& path) {
    if (isReleased) {
        Log::Warning("SoundPool: [%s] loaded after release; no sound", path.c_str());
        return 0;
    }
    const std::filesystem::path given(path);
    // With the assets folder at /a, "s/hit.ogg" becomes "/a/s/hit.ogg"; an absolute path, or an
    // unset folder, leaves the path as given.
    const std::string file = given.is_absolute() || Application::streamingAssetsPath.empty()
                                 ? path
                                 : (std::filesystem::path(Application::streamingAssetsPath) / given).string();
    std::string bytes;
    if (!TextFiles::Read(file, bytes)) {
        Log::Warning("SoundPool: [%s] not found; no sound", file.c_str());
        return 0;
    }
    // The clip is made only to learn whether the bytes are a sound and how long it lasts. It is
    // not kept: the backend gets the path at each play.
    const auto clip = AudioClip::FromBytes(given.stem().string(), std::move(bytes), AudioType::Unknown, file);
    if (!clip) return 0;
    // The id is used up only on success, so failed loads leave no gaps. Loading the same path
    // twice gives two ids.
    sounds.push_back({.id = nextSoundId, .path = file, .seconds = clip->length()});
    return nextSoundId++;
}

int SoundPool::Play(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate) {
    if (isReleased) return 0;
    const auto sound = std::find_if(sounds.begin(), sounds.end(), [soundId](const Sound& s) { return s.id == soundId; });
    if (sound == sounds.end()) return 0;
    // This comes after the other checks because it may stop another stream, and an unknown sound
    // must not cost one.
    if (!MakeRoom(priority)) return 0;
    // -1 is the one value that means "as left"; other values below 0 clamp to silence.
    const float right = rightVolume == -1.0f ? leftVolume : rightVolume;
    const float left = std::clamp(leftVolume, 0.0f, 1.0f);
    const float clampedRight = std::clamp(right, 0.0f, 1.0f);
    const float clampedRate = std::clamp(rate, 0.5f, 2.0f);
    const int repeats = std::max(loop, -1);
    const int streamId = nextStreamId++;
    // The loop value counts repeats after the first play: 1.5 s with loop 2 at rate 1.5 is 1.5 × 3
    // / 1.5 = 3 s. For -1 the product is 0, and the forever flag alone keeps the stream alive.
    const double playSeconds = sound->seconds * (repeats + 1) / clampedRate;
    streams.push_back({.id = streamId,
                       .priority = priority,
                       .endsAt = AudioListener::Clock() + playSeconds,
                       .forever = repeats == -1});
    plays.push_back({.streamId = streamId,
                     .soundId = soundId,
                     .path = sound->path,
                     .leftVolume = left,
                     .rightVolume = clampedRight,
                     .priority = priority,
                     .loop = repeats,
                     .rate = clampedRate});
    AudioLog::Add({.source = "SoundPool", .clip = sound->path, .volume = left, .oneShot = true, .loop = repeats != 0});
    AudioBackend::Current().PoolPlay(streamId, sound->path, left, clampedRight, priority, repeats, clampedRate);
    return streamId;
}

void SoundPool::Stop(int streamId) {
    const double now = AudioListener::Clock();
    const auto it = std::find_if(streams.begin(), streams.end(), [streamId](const Stream& s) { return s.id == streamId; });
    if (it == streams.end()) return;
    // Read before the erase, which ends the iterator's use. A stream that ran out is removed
    // without telling the backend.
    const bool wasSounding = Sounding(*it, now);
    streams.erase(it);
    if (wasSounding) AudioBackend::Current().PoolStop(streamId);
}

void SoundPool::Release() {
    const double now = AudioListener::Clock();
    for (const Stream& stream : streams)
        if (Sounding(stream, now)) AudioBackend::Current().PoolStop(stream.id);
    // The record in plays is left standing, so a released pool can still say what it played.
    streams.clear();
    sounds.clear();
    isReleased = true;
}

bool SoundPool::IsPlaying(int streamId) const {
    const double now = AudioListener::Clock();
    return std::any_of(streams.begin(), streams.end(),
                       [&](const Stream& s) { return s.id == streamId && Sounding(s, now); });
}

bool SoundPool::Sounding(const Stream& stream, double now) const { return stream.forever || stream.endsAt > now; }

bool SoundPool::MakeRoom(int priority) {
    const double now = AudioListener::Clock();
    // Streams that ran out go first, so they neither take up a place nor get chosen as the one to
    // stop.
    std::erase_if(streams, [&](const Stream& s) { return !Sounding(s, now); });
    if (static_cast<int>(streams.size()) < streamLimit) return true;
    // Streams are kept in start order, so the first of the lowest priority is the oldest.
    const auto weakest = std::min_element(streams.begin(), streams.end(),
                                          [](const Stream& a, const Stream& b) { return a.priority < b.priority; });
    // The limit is at least 1, so a full pool has a stream to point at. With priorities 2, 1, 1 a
    // new play of 1 stops the first of the two 1s, while a play of 0 is refused.
    if (weakest->priority > priority) return false;
    const int stopped = weakest->id;
    streams.erase(weakest);
    AudioBackend::Current().PoolStop(stopped);
    return true;
}
