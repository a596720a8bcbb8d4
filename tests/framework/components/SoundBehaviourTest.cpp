/*
 * Plays sounds through the components and reads the audio log, or watches the object, for the
 * result. The logged volume is the requested one halved by the service. An object whose source is
 * not playing is removed, whether it never started or was paused. Several objects are built
 * switched off, because clips, flags and sources have to be in place before activation acts on
 * them.
 */
#include "framework/components/SoundBehaviour.h"

#include "framework/components/SoundComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/framework/ApplicationWithSound.h"

#include <gtest/gtest.h>

namespace {

class SoundComponentsTest : public SoundTest {};

TEST_F(SoundComponentsTest, PlayingOnAwakeUsesFullVolumeAndOnUsesTheComponentsVolume) {
    GameObject& object = GameObject::Create("Sfx");
    object.SetActive(false);
    SoundComponent& sound = object.AddComponent<SoundComponent>();
    sound.clip = clip;
    sound.volume = 0.3f;
    sound.PlayOnAwake = true;
    object.SetActive(true);
    sound.ON();
    // Activation logs 1 times 0.5, and ON logs 0.3 times 0.5, which is 0.15.
    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    EXPECT_FLOAT_EQ(AudioLog::Entries()[0].volume, 0.5f) << "volume 1, halved by the service";
    EXPECT_FLOAT_EQ(AudioLog::Entries()[1].volume, 0.15f);
}

TEST_F(SoundComponentsTest, ASourceThatStoppedRemovesItsObject) {
    GameObject& silent = GameObject::Create("Silent");
    silent.AddComponent<AudioSource>().playOnAwake = false;
    silent.AddComponent<SoundBehaviour>();
    // Taken before the frames run, since the object may be gone afterwards.
    Ref<GameObject> silentRef = &silent;
    game->RunFrames(2);
    EXPECT_FALSE(silentRef) << "not playing on its first frame";

    GameObject& playing = GameObject::Create("Playing");
    playing.SetActive(false);
    playing.AddComponent<AudioSource>().clip = clip;   // plays when switched on
    SoundBehaviour& behaviour = playing.AddComponent<SoundBehaviour>();
    playing.SetActive(true);
    Ref<GameObject> playingRef = &playing;
    game->RunFrames(2);
    EXPECT_TRUE(playingRef);
    behaviour.Pause();
    game->RunFrames(2);
    EXPECT_FALSE(playingRef);
}

TEST_F(SoundComponentsTest, TheVolumeControllerFollowsTheSoundSwitch) {
    // Stored before the controller wakes, so it already finds sound turned off.
    PlayerPrefs::SetInt("NotSound", 1);
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform(), false);
    child.SetActive(false);
    AudioSource& source = child.AddComponent<AudioSource>();
    parent.AddComponent<SoundVolumeController>();
    parent.SetActive(true);
    EXPECT_EQ(source.volume, 0.0f) << "inactive sources too";
}

}  // namespace
