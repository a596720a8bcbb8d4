#pragma once
// AudioSource: plays a clip on its object, and one-shot clips over it. Playback is
// timed on the audio clock (real time, standing still while the listener is
// paused), so a clip of 2 s reads as playing for 2 s of real time divided by the
// pitch; a looping source plays until it is stopped; a clip of unknown length
// (0 s) counts as finished at once. Headless nothing is heard: the state is kept,
// each start goes to the AudioLog, and the backend is told.

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class AudioSource : public Behaviour {
public:
    // Starts the clip from its beginning (again, when it was playing); nothing without a clip.
    void Play();
    // Plays `oneShot` once over whatever the source plays, at volume × volumeScale
    // (not clamped: 2 × 0.5 is 1). The source's clip is left alone. Nothing for a null clip.
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Pause keeps the position of the clip and of its one-shots; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot; the next Play starts from the beginning.
    void Stop();

    // The clip or a one-shot is sounding (not paused, not finished).
    [[nodiscard]] bool isPlaying() const;
    // Seconds into the clip (within the current loop); kept while paused, 0 when stopped.
    [[nodiscard]] float time() const;

    Ref<AudioClip> clip;          // set in content; may be empty
    float volume = 1.0f;          // 0..1; values outside are clamped where used
    // Playback speed; read when playback starts or resumes. 0 or below stands still.
    float pitch = 1.0f;
    bool loop = false;
    // A muted source keeps playing and timing, unheard.
    bool mute = false;
    // Plays the clip whenever the source becomes enabled and active.
    bool playOnAwake = true;
    float spatialBlend = 0.0f;    // 0 flat, 1 fully placed in the world

protected:
    void OnActivated() override;
    // Disabling or deactivating the source stops it.
    void OnDeactivated() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        double endsAt = 0.0;       // audio clock; while paused: seconds left
    };
    [[nodiscard]] float ClampedVolume() const;
    [[nodiscard]] double Position(double now) const;
    void Record(const AudioClip& played, float playedVolume, bool oneShot);
    void DropEndedOneShots(double now);

    State state = State::Stopped;
    double startedAt = 0.0;        // audio clock at the start or last resume
    double startPosition = 0.0;    // clip seconds at startedAt (while paused: the kept position)
    double rate = 1.0;
    bool isClipPaused = false;     // the pause caught the clip playing, not only one-shots
    std::vector<OneShot> oneShots;
};
