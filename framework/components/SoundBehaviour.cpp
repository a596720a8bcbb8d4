/*
 * Controls audio sources found in an object's subtree. SoundBehaviour polls its source each tick
 * and, once it is silent, destroys the object or merely disables itself. The volume controller
 * writes the sound switch into the sources below it when activated. The duplicator waits one
 * frame, copies its object and gives the copy the self-removing behaviour.
 */
#include "framework/components/SoundBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/Config.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void SoundBehaviour::OnCreated() {
    m_audioSource = GetComponentInChildren<::AudioSource>();
    if (!autoDestroy) Enable(false);
}

void SoundBehaviour::Play() {
    if (m_audioSource && !m_audioSource->isPlaying()) m_audioSource->Play();
}

void SoundBehaviour::Pause() {
    if (m_audioSource) m_audioSource->Pause();
}

void SoundBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void SoundBehaviour::Tick() {
    // A missing source counts as finished, so such an object is removed or disabled at its first
    // tick.
    if (m_audioSource && m_audioSource->isPlaying()) return;
    if (autoDestroy) LibraryBase::Destroy(&gameObject());
    else Enable(false);
}

void SoundVolumeController::OnActivated() {
    // The switch is read at activation, so a later change reaches these sources at the next
    // activation.
    const float volume = Config::IsSound() ? 1.0f : 0.0f;
    for (::AudioSource* source : GetComponentsInChildren<::AudioSource>(true)) source->volume = volume;
}

void AudioDupulicator::OnActivated() { MessageQueue::Skip(Callback(this, &AudioDupulicator::funcDupulication), 1); }

void AudioDupulicator::funcDupulication(Var, Var) {
    // The component may have been disabled during the one-frame wait.
    if (!enabled()) return;
    ::Transform* copy = LibraryBase::Create(&gameObject());
    if (!copy) return;
    GameObject& root = copy->gameObject();
    for (::AudioSource* source : root.GetComponentsInChildren<::AudioSource>()) {
        root.AddComponent<SoundBehaviour>();
        source->SetEnabled(true);
    }
    // The copy carries this component too. Left in place it could copy itself in turn, without
    // end; it is disabled first because funcDupulication refuses to run on a disabled component.
    for (AudioDupulicator* duplicator : root.GetComponentsInChildren<AudioDupulicator>(true)) {
        duplicator->SetEnabled(false);
        Object::DestroyImmediate(duplicator);
    }
}

REGISTER_COMPONENT(SoundBehaviour, Behaviour, FIELD(SoundBehaviour, autoDestroy));
REGISTER_COMPONENT(BgsoundBehaviour, SoundBehaviour);
REGISTER_COMPONENT(SoundVolumeController, Behaviour);
REGISTER_COMPONENT(AudioDupulicator, GameObjectBehaviour);
