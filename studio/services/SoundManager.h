#pragma once
// The studio library's sound service: short one-shot sounds through the native
// sound pool and looped sounds (music, ambience) on a set of audio sources that
// grows when all are busy, with stored volumes and mutes for the two kinds. Every
// operation is static and does nothing while no service is alive.

#include "platform/audio/AudioClip.h"
#include "platform/content/FieldCodec.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AudioSource;
class SoundPool;

// One clip of the service; its number is its index in the list.
struct AudioClipInfo {
    std::string Name;
    std::string Path;                   // under the streaming-assets folder; empty: no looped clip
    AudioType Type = AudioType::Unknown;

    static void Describe(RecordFields<AudioClipInfo>& fields);
};

struct AudioSourceSet {
    Ref<AudioSource> OneShot;
    // The first is the content's loop source; copies of it follow, made when all are busy.
    std::vector<Ref<AudioSource>> LoopList;
};

class SoundManager : public Behaviour {
public:
    static inline Ref<SoundManager> Instance;

    bool disabled = false;              // switches the service off at its first frame
    Ref<AudioSource> oneShotAudioSource;
    Ref<AudioSource> loopAudioSource;
    std::vector<AudioClipInfo> clipInfos;
    int buttonClipIndex = -1;           // the clip of PlayButtonSound; -1 for none

    // Stored volumes (0..1) and mutes. A volume change first keeps the old value as
    // the previous volume; a loop volume change applies to every loop source at once,
    // a one-shot volume change to later sounds only. A mute keeps the volume to come
    // back to: muting sets the volume to 0, unmuting restores the previous one.
    [[nodiscard]] static float VolumeOneShot();
    static void VolumeOneShot(float value);
    [[nodiscard]] static float VolumeLoop();
    static void VolumeLoop(float value);
    [[nodiscard]] static float PreVolumeOneShot();
    static void PreVolumeOneShot(float value);
    [[nodiscard]] static float PreVolumeLoop();
    static void PreVolumeLoop(float value);
    [[nodiscard]] static bool MuteOneShot();
    static void MuteOneShot(bool value);
    [[nodiscard]] static bool MuteLoop();
    static void MuteLoop(bool value);

    static void SetVolumeLoop(float volumeScale);
    static void SetVolumeOneShot(float volumeScale);
    // Applies the stored loop volume to every loop source.
    static void RestoreSoundState();
    [[nodiscard]] static AudioClip* GetClip(const std::string& name);

    static void PlayOneShot(int clipIndex, float volumeScale = 0.5f);
    static void PlayOneShot(const std::string& clipName, float volumeScale = 0.5f);
    // Loops the clip on an idle loop source; with a time, every loop stops that many
    // real seconds later.
    static void PlayLoop(int clipIndex, float time = 0.0f);
    static void PlayLoop(const std::string& clipName, float time = 0.0f);
    // After a delay of real seconds; a newer delayed request of the kind replaces a pending one.
    static void DelayPlayOneShot(float delayTime, const std::string& clipName, float volumeScale = 0.5f);
    static void PlayLoop(float delayTime, float loopTime, const std::string& clipName);
    static void PlayButtonSound();
    static void Stop();
    // Cancels a pending delayed loop start and stops every loop; a pending automatic stop stays.
    static void StopLoop();
    // Cancels a pending delayed one-shot and stops the last one-shot played.
    static void StopOneShot();

    // Loads every clip into the native pool and, when it has a path, as a looped clip.
    Routine LoadAudioClips();

    // The native pool (null before the clips are loaded), and the loop sources.
    [[nodiscard]] static const SoundPool* NativePool();
    [[nodiscard]] static const AudioSourceSet& Sources();

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnAppPause(bool pauseStatus) override;

private:
    [[nodiscard]] static bool Alive();
    [[nodiscard]] static int ClipIndexOf(const std::string& clipName);
    [[nodiscard]] AudioSource* IdleLoopSource();
};
