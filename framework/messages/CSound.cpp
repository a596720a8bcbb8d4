/*
 * Plays one-shot clips through the audio source on the same object. The static Sound calls find
 * the service and pass the clip on; a delayed clip takes a detour through the message queue and
 * comes back through funcON.
 */
#include "framework/messages/CSound.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/Config.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"

namespace {
// The static outlives a run; if the clock starts over, a stale stamp would keep Coin silent until
// game time passes it.
const bool reset = RunReset::Register([] { Sound::LastestCoint = 0.0f; });
}

void CSound::OnCreated() {
    FrameworkBehaviour::OnCreated();
    m_audioSource = GetComponent<::AudioSource>();
}

void CSound::ON(AudioClip* clip, float volume, float delay) {
    if (!clip || !Config::IsSound()) return;
    if (delay > 0.0f) {
        MessageQueue::ON(Callback(this, &CSound::funcON), Var::Box(Ref<AudioClip>(clip)), Var::Box(volume), delay);
        return;
    }
    if (m_audioSource) m_audioSource->PlayOneShot(Ref<AudioClip>(clip), volume * fMasterVolume);
}

void CSound::funcON(Var wParam, Var lParam) {
    const Ref<AudioClip> clip = wParam.As<Ref<AudioClip>>();
    if (!clip) return;
    // Passing delay 0 makes this second pass play at once instead of queueing again.
    ON(clip.Get(), lParam.Is<float>() ? lParam.As<float>() : 1.0f, 0.0f);
}

void Sound::ON(AudioClip* clip, float volume, float delay) {
    if (!clip || !ApplicationBehaviourBase::IsStartup()) return;
    if (CSound* service = ApplicationBehaviourBase::This->Sound.Get()) service->ON(clip, volume, delay);
}

void Sound::ON(const std::string& value, float volume, float delay) {
    if (value.empty() || !ApplicationBehaviourBase::IsStartup()) return;
    ON(Resources::Load<AudioClip>(value), volume, delay);
}

void Sound::Coin() {
    // After a tick at 2.00 s, a call at 2.03 s is dropped and one at 2.04 s plays.
    if (::Time::time - LastestCoint <= 0.035f) return;
    ON(std::string("Sounds/progress_sample"), 1.0f);
    LastestCoint = ::Time::time;
}

REGISTER_COMPONENT(CSound, FrameworkBehaviour);
