#pragma once
// One clip with a volume, played through the one-shot sound service on request,
// or once at volume 1 when switched on with PlayOnAwake.

#include "framework/components/FrameworkBehaviour.h"

class AudioClip;

class SoundComponent : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool PlayOnAwake = false;

    void ON(float delay = 0.0f);

protected:
    void OnActivated() override;
};

// The game's shared one-shot sounds, taken from the direct children of those names
// at the first frame.
class SoundController : public FrameworkBehaviour {
public:
    static inline Ref<SoundComponent> Button;
    static inline Ref<SoundComponent> Fire;
    static inline Ref<SoundComponent> FinalShoot;
    static inline Ref<SoundComponent> Coin;
    static inline Ref<SoundComponent> RewardShoot;
    static inline Ref<SoundComponent> PistolShoot;
    static inline Ref<SoundComponent> PlayerHit;

protected:
    void OnBegin() override;
};
