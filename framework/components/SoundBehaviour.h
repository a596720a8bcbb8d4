#pragma once
// Sound components around audio sources: one source played and paused (and by
// default its object removed once it has stopped), the background music under its
// own name, the mute of every source below by the sound switch, and the
// duplicator that lets an object's sounds play on by themselves.

#include "framework/components/GameObjectBehaviour.h"
#include "platform/core/Var.h"
#include "platform/scene/Behaviour.h"

class AudioSource;

class SoundBehaviour : public Behaviour {
public:
    bool autoDestroy = true;

    // Starts the source unless it is playing.
    virtual void Play();
    virtual void Pause();
    [[nodiscard]] ::AudioSource* AudioSource() const { return m_audioSource.Get(); }
    void Enable(bool enable = true);

protected:
    void OnCreated() override;
    void Tick() override;

private:
    Ref<::AudioSource> m_audioSource;
};

// The background music.
class BgsoundBehaviour : public SoundBehaviour {};

// Every audio source below it, inactive ones too, at volume 1 with sound on and 0 without.
class SoundVolumeController : public Behaviour {
protected:
    void OnActivated() override;
};

// One frame after it is switched on, copies its object at the scene root; the copy
// plays its sounds and removes itself when they end.
class AudioDupulicator : public GameObjectBehaviour {
public:
    void funcDupulication(Var wParam, Var lParam);

protected:
    void OnActivated() override;
};
