/*
 * Keeps playback as arithmetic on the audio clock: a start stores the time, the position and the
 * rate, and later questions work the position out from these, so nothing is ticked each frame.
 * One-shots are kept beside the clip as end times, which a pause turns into seconds left and a
 * resume turns back into clock times. The backend is told of changes but never asked, so the
 * answers are the same with or without sound.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(AudioSource, Behaviour, FIELD(AudioSource, clip), FIELD(AudioSource, volume),
                   FIELD(AudioSource, pitch), FIELD(AudioSource, loop), FIELD(AudioSource, mute),
                   FIELD(AudioSource, playOnAwake), FIELD(AudioSource, spatialBlend));

void AudioSource::Play() {
    if (!clip) return;
    const double now = AudioListener::Clock();
    DropEndedOneShots(now);
    state = State::Playing;
    startedAt = now;
    startPosition = 0.0;
    // The rate is copied here, so a later change of pitch does not bend the running position; a
    // negative pitch gives 0 and the position stays at the start.
    rate = std::max(pitch, 0.0f);
    Record(*clip, ClampedVolume(), false);
    AudioBackend::Current().Play(*this, *clip, ClampedVolume(), false);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    const double now = AudioListener::Clock();
    DropEndedOneShots(now);
    const double speed = std::max(pitch, 0.0f);
    // A 3 s clip at pitch 1.5 lasts 2 s. At pitch 0 or below there is no speed to divide by, and
    // the one-shot counts as 0 s long.
    const double seconds = speed > 0.0 ? oneShot->length() / speed : 0.0;
    // A paused source keeps the one-shot waiting with it.
    oneShots.push_back({state == State::Paused ? seconds : now + seconds});
    const float playedVolume = ClampedVolume() * volumeScale;
    Record(*oneShot, playedVolume, true);
    AudioBackend::Current().Play(*this, *oneShot, playedVolume, true);
}

void AudioSource::Pause() {
    if (state == State::Paused) return;
    const double now = AudioListener::Clock();
    // Ended one-shots have to go before the next check, or they would let a stopped, silent source
    // become paused.
    DropEndedOneShots(now);
    if (state == State::Stopped && oneShots.empty()) return;
    // With the clock at 10, an end at 12 becomes 2 seconds left; resuming at 30 makes it 32.
    for (OneShot& shot : oneShots) shot.endsAt -= now;
    isClipPaused = state == State::Playing;
    startPosition = isClipPaused ? Position(now) : 0.0;
    state = State::Paused;
    AudioBackend::Current().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    const double now = AudioListener::Clock();
    for (OneShot& shot : oneShots) shot.endsAt += now;
    startedAt = now;
    rate = std::max(pitch, 0.0f);
    // A source paused with only one-shots sounding has no clip to go on with.
    state = isClipPaused ? State::Playing : State::Stopped;
    AudioBackend::Current().SetPaused(*this, false);
}

void AudioSource::Stop() {
    // Taken before the state is cleared. A clip that ran out by itself still has the Playing
    // state, so it counts here too.
    const bool wasSounding = state != State::Stopped || !oneShots.empty();
    state = State::Stopped;
    startPosition = 0.0;
    oneShots.clear();
    if (wasSounding) AudioBackend::Current().Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (state == State::Paused) return false;
    const double now = AudioListener::Clock();
    for (const OneShot& shot : oneShots)
        if (shot.endsAt > now) return true;
    if (state != State::Playing || !clip) return false;
    if (loop) return true;
    return Position(now) < clip->length();
}

float AudioSource::time() const {
    if (state == State::Stopped || !clip) return 0.0f;
    const double position = state == State::Paused ? startPosition : Position(AudioListener::Clock());
    const double length = clip->length();
    if (length <= 0.0) return 0.0f;
    // 5 s into a looping clip of 2 s reads as 1.
    if (loop) return static_cast<float>(std::fmod(position, length));
    return static_cast<float>(std::min(position, length));
}

void AudioSource::OnActivated() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDeactivated() { Stop(); }

float AudioSource::ClampedVolume() const { return std::clamp(volume, 0.0f, 1.0f); }

double AudioSource::Position(double now) const { return startPosition + (now - startedAt) * rate; }

void AudioSource::Record(const AudioClip& played, float playedVolume, bool oneShot) {
    AudioLog::Add({.source = name(),
                   .clip = played.name,
                   .volume = playedVolume,
                   .oneShot = oneShot,
                   .loop = !oneShot && loop,
                   .muted = mute});
}

void AudioSource::DropEndedOneShots(double now) {
    // Paused entries hold seconds left, not clock times: 2 seconds left against a clock of 10
    // would look ended and be lost.
    if (state == State::Paused) return;
    std::erase_if(oneShots, [now](const OneShot& shot) { return shot.endsAt <= now; });
}
