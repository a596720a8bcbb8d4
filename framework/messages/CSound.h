#pragma once
// One-shot sounds of the application object, optionally after a delay through the
// message queue; every volume is halved. Reached through the static Sound.

#include "framework/components/FrameworkBehaviour.h"
#include "platform/core/Var.h"

#include <string>

class AudioClip;
class AudioSource;

class CSound : public FrameworkBehaviour {
public:
    static constexpr float fMasterVolume = 0.5f;
    Ref<::AudioSource> m_audioSource;

    void OnCreated() override;
    // Nothing without a clip or while sound effects are off; a positive delay waits
    // in the message queue and tests the setting again when it comes.
    void ON(AudioClip* clip, float volume = 1.0f, float delay = 0.0f);
    // Queue form: the clip in wParam, a boxed float volume in lParam (else 1).
    void funcON(Var wParam, Var lParam);
    [[nodiscard]] ::AudioSource* AudioSource() const { return m_audioSource.Get(); }
};

class Sound {
public:
    // Game time of the last coin sound.
    static inline float LastestCoint = 0.0f;

    static void ON(AudioClip* clip, float volume = 1.0f, float delay = 0.0f);
    // The clip at the resource path.
    static void ON(const std::string& value, float volume = 1.0f, float delay = 0.0f);
    // The coin tick, at most once every 0.035 s of game time.
    static void Coin();
};
