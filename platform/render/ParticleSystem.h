#pragma once
// ParticleSystem: an effect that plays for `duration` seconds of game time, again
// and again when it loops. Headless nothing is simulated or drawn: only the state
// is kept. A system that does not loop stops by itself once its duration has run
// (it reads as not playing from then on); the time scale slows it, a time scale of
// 0 holds it.
//
// On an object that becomes active a `playOnAwake` system starts from its
// beginning; deactivating the object stops it. Play and Stop on a system whose
// object is inactive do nothing, as nothing of it runs.

#include "platform/scene/Component.h"

class ParticleSystem final : public Component {
public:
    // Starts from the beginning unless it is playing already; with `withChildren`
    // the systems on the active objects below start too.
    void Play(bool withChildren = true);
    // Ends playback at once; with `withChildren` of the systems below too.
    void Stop(bool withChildren = true);
    [[nodiscard]] bool isPlaying() const;
    // Seconds into the current run (within the current loop); 0 when not playing.
    [[nodiscard]] float time() const;

    float duration = 5.0f;     // seconds of one run; 0 or less ends a run at once
    bool loop = true;
    bool playOnAwake = true;

protected:
    void EngineCreated() override;
    void EngineActivationChanged() override;

private:
    void PlayThis();
    [[nodiscard]] double Elapsed() const;

    bool isStarted = false;      // Play ran and Stop has not since
    bool wasActive = false;      // the object's activity the last time the engine told us
    double startedAt = 0.0;      // game time of the start
};
