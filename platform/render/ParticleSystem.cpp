/*
 * Works out playback from a started flag and a start time, compared with the clock whenever
 * isPlaying or time is asked, so no per-frame update is needed. Play and the engine callbacks
 * start it through PlayThis.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

#include <cmath>

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayThis();
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->PlayThis();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        isStarted = false;
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->isStarted = false;
}

void ParticleSystem::PlayThis() {
    // A playing system is not restarted. One that has run out counts as stopped, so Play starts it
    // again.
    if (!IsAlive() || !gameObject().activeInHierarchy() || isPlaying()) return;
    isStarted = true;
    startedAt = Time::timeAsDouble;
}

double ParticleSystem::Elapsed() const { return Time::timeAsDouble - startedAt; }

bool ParticleSystem::isPlaying() const {
    if (!isStarted) return false;
    return loop || Elapsed() < static_cast<double>(duration);
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0.0f;
    const double elapsed = Elapsed();
    // A zero duration must not reach fmod, which would give NaN. Looping over 5 seconds, 12
    // elapsed seconds answer 2.
    if (!loop || duration <= 0.0f) return static_cast<float>(elapsed);
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(duration)));
}

void ParticleSystem::EngineCreated() {
    wasActive = true;
    if (playOnAwake) PlayThis();
}

void ParticleSystem::EngineActivationChanged() {
    const bool isActive = gameObject().activeInHierarchy();
    // Without a real change, playOnAwake would restart a system that was stopped.
    if (isActive == wasActive) return;
    wasActive = isActive;
    if (!isActive) isStarted = false;
    else if (playOnAwake) PlayThis();
}

REGISTER_COMPONENT(ParticleSystem, Component, FIELD(ParticleSystem, duration), FIELD(ParticleSystem, loop),
                   FIELD(ParticleSystem, playOnAwake));
