/*
 * Settles the lifetime once at creation, then counts it down each frame.
 */
#include "framework/components/DestroyBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

float DestroyBehaviour::DelayOrEffectLength(const Component& host, float delay) {
    // A positive delay wins over any effect.
    if (delay > 0.0f) return delay;
    const ParticleSystem* effect = host.GetComponentInChildren<ParticleSystem>();
    return effect ? effect->duration : delay;
}

void DestroyBehaviour::OnCreated() { delay = DelayOrEffectLength(*this, delay); }

void DestroyBehaviour::Tick() {
    delay -= Time::deltaTime;
    // A delay of 0.05 with frames of 0.02 leaves 0.03, 0.01, then -0.01, so the object goes on the
    // third frame.
    if (delay <= 0.0f) LibraryBase::Destroy(&gameObject());
}

REGISTER_COMPONENT(DestroyBehaviour, Behaviour, FIELD(DestroyBehaviour, delay));
