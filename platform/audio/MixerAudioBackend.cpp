/*
 * Maps sounds onto mixer channels, with a table that remembers who started each one, so that a
 * source or a stream can be found again to stop it. A start takes a decoded chunk from one of two
 * caches, by clip id or by file path, puts it on a free channel and writes the owner into the
 * table. Until Open has succeeded, the playing, stopping and pausing calls do nothing. An entry
 * outlives its sound when the sound ends by itself, so it does not prove that the channel is still
 * busy.
 */
#include "platform/audio/MixerAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int channelCount = 32;

// Sound drivers probed by SDL write their own complaints (ALSA's "cannot find card")
// straight to standard error; while the device is opened they go nowhere, and what
// matters is said once in the game's own line.
class QuietStandardError {
public:
    // The copy is what the destructor puts back. When it cannot be made, saved is -1 and nothing
    // is redirected, since there would be no way to return.
    QuietStandardError() : saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        // Standard error is its own duplicate of the sink by now, so closing this descriptor
        // leaves the redirection standing.
        if (sink >= 0) close(sink);
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.3 gives 38.9 and so 38. A
// one-shot scaled above 1 ends at the maximum.
int MixVolume(float volume) { return std::clamp(static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (!opened) return;
    // The order matters: channels read from their chunks, so they are halted before the chunks are
    // freed, and the device closes last.
    Mix_HaltChannel(-1);
    for (auto& [id, decoded] : clips) Mix_FreeChunk(decoded.chunk);
    for (auto& [file, chunk] : files)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
    bool initialised = false, mixing = false;
    {
        // The inner block ends the redirection before the log lines below are written.
        const QuietStandardError quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        mixing = initialised && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!initialised) {
        Log::Info("Desktop: no audio device (%s); the game is silent", SDL_GetError());
        return false;
    }
    if (!mixing) {
        Log::Info("Desktop: the mixer does not open (%s); the game is silent", Mix_GetError());
        // The audio subsystem did start, and as opened stays false the destructor will not shut it
        // down, so it is done here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channelCount);
    channels.assign(channelCount, {});
    opened = true;
    return true;
}

void MixerAudioBackend::DropDeadClips() {
    for (auto it = clips.begin(); it != clips.end();) {
        if (it->second.clip) {
            ++it;
            continue;
        }
        // One chunk can be on several channels at once, so all of them are searched and halted
        // before its memory goes.
        for (int channel = 0; channel < channelCount; ++channel)
            if (Mix_GetChunk(channel) == it->second.chunk) Mix_HaltChannel(channel);
        Mix_FreeChunk(it->second.chunk);
        it = clips.erase(it);
    }
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClip& clip) {
    const auto found = clips.find(clip.GetInstanceID());
    // The id alone is not enough: the handle must also lead to this very object, so an entry left
    // by a clip that is gone is not used for another with the same id.
    if (found != clips.end() && found->second.clip.Get() == &clip) return found->second.chunk;
    // A miss is when the cache is tidied, so chunks of vanished clips do not pile up as new ones
    // are decoded.
    DropDeadClips();
    const std::string& bytes = clip.bytes();
    if (bytes.empty()) return nullptr;
    // The final 1 hands the memory stream to the mixer to close, also when decoding fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::Warning("Desktop: clip [%s] does not decode (%s); it stays silent", clip.name.c_str(), Mix_GetError());
        return nullptr;
    }
    // A clip is an engine object the resources own; the handle tells when it is gone.
    clips[clip.GetInstanceID()] = {Ref<Object>(const_cast<AudioClip*>(&clip)), chunk};
    return chunk;
}

Mix_Chunk* MixerAudioBackend::ChunkOfFile(const std::string& file) {
    const auto found = files.find(file);
    if (found != files.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("Desktop: sound [%s] does not decode (%s); it stays silent", file.c_str(), Mix_GetError());
    // A failure is stored as null, so a bad file is tried and warned about once; later plays find
    // the null and start nothing.
    files.emplace(file, chunk);
    return chunk;
}

int MixerAudioBackend::Start(Mix_Chunk* chunk, int loops, float volume, Owner owner) {
    if (!chunk) return -1;
    // Channel -1 asks for any free one. When all are busy the call fails and the new sound is
    // dropped; no running sound is cut off for it.
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 || channel >= channelCount) return -1;
    Mix_Volume(channel, MixVolume(volume * listenerVolume));
    channels[static_cast<size_t>(channel)] = owner;
    return channel;
}

void MixerAudioBackend::Play(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) {
    if (!opened) return;
    const int id = source.GetInstanceID();
    if (!oneShot) {
        for (int channel = 0; channel < channelCount; ++channel) {
            // Only the source's clip is cut off by its restart; its one-shots play on. Mix_Playing
            // passes over entries whose sound has already ended.
            const Owner& owner = channels[static_cast<size_t>(channel)];
            if (owner.source == id && !owner.oneShot && Mix_Playing(channel)) Mix_HaltChannel(channel);
        }
    }
    Start(ChunkOf(clip), !oneShot && source.loop ? -1 : 0, source.mute ? 0.0f : volume,
          {.source = id, .stream = 0, .oneShot = oneShot});
}

void MixerAudioBackend::Stop(const AudioSource& source) {
    if (!opened) return;
    for (int channel = 0; channel < channelCount; ++channel)
        if (channels[static_cast<size_t>(channel)].source == source.GetInstanceID()) {
            Mix_HaltChannel(channel);
            channels[static_cast<size_t>(channel)] = {};
        }
}

void MixerAudioBackend::SetPaused(const AudioSource& source, bool paused) {
    if (!opened) return;
    for (int channel = 0; channel < channelCount; ++channel)
        if (channels[static_cast<size_t>(channel)].source == source.GetInstanceID()) {
            if (paused) Mix_Pause(channel);
            else Mix_Resume(channel);
        }
}

void MixerAudioBackend::SetListener(float volume, bool paused) {
    // Stored even while no device is open, so it applies to sounds started later.
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!opened) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void MixerAudioBackend::PoolPlay(int streamId, const std::string& file, float left, float right, int /*priority*/,
                                 int loop, float /*rate*/) {
    if (!opened) return;
    // The louder side sets the channel volume and panning lowers the other: left 0.2 and right 0.4
    // play at 0.4 with panning 127 and 255.
    const float loudest = std::max(left, right);
    const int channel = Start(ChunkOfFile(file), loop, loudest, {.source = 0, .stream = streamId, .oneShot = true});
    // Two silent sides would make the panning below divide 0 by 0.
    if (channel < 0 || loudest <= 0.0f) return;
    Mix_SetPanning(channel, static_cast<Uint8>(std::clamp(left / loudest, 0.0f, 1.0f) * 255.0f),
                   static_cast<Uint8>(std::clamp(right / loudest, 0.0f, 1.0f) * 255.0f));
}

void MixerAudioBackend::PoolStop(int streamId) {
    if (!opened) return;
    for (int channel = 0; channel < channelCount; ++channel)
        if (channels[static_cast<size_t>(channel)].stream == streamId) {
            Mix_HaltChannel(channel);
            channels[static_cast<size_t>(channel)] = {};
        }
}
