/*
 * Holds the volume and pause shared by all listeners and passes changes to the current audio
 * backend. The same state drives Clock(), a time that stands still while audio is paused. The
 * state lives outside the component instances and goes back to its defaults through the registered
 * run reset.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioBackend.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"

#include <algorithm>

namespace {

struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
    double pausedSince = 0.0;
    double pausedTotal = 0.0;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

const bool reset = RunReset::Register([] { AudioListener::Reset(); });

}  // namespace

REGISTER_COMPONENT(AudioListener, Behaviour);

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float value) {
    State().volume = std::clamp(value, 0.0f, 1.0f);
    AudioBackend::Current().SetListener(State().volume, State().paused);
}

bool AudioListener::pause() { return State().paused; }

void AudioListener::SetPause(bool paused) {
    ListenerState& state = State();
    // A repeated pause must not move pausedSince, or the time already spent paused would count as
    // played.
    if (paused == state.paused) return;
    if (paused) state.pausedSince = Time::unscaledTimeAsDouble;
    else state.pausedTotal += Time::unscaledTimeAsDouble - state.pausedSince;
    state.paused = paused;
    AudioBackend::Current().SetListener(state.volume, state.paused);
}

// Real time less the pauses. Paused at 10 and resumed at 14, it reads 10 throughout the pause and
// 16 at time 20, so it goes on without a jump.
double AudioListener::Clock() {
    const ListenerState& state = State();
    const double until = state.paused ? state.pausedSince : Time::unscaledTimeAsDouble;
    return until - state.pausedTotal;
}

// Clears the pause bookkeeping together with the volume and flag, so Clock() equals the unscaled
// time again.
void AudioListener::Reset() { State() = ListenerState{}; }
