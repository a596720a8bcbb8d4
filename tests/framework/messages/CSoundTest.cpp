/*
 * Plays clips through the static Sound functions and through the service's own funcON, then reads
 * the audio log to see what was really played and how loud. The NotSound preference is switched
 * between the steps to show when it is consulted.
 */
#include "framework/messages/CSound.h"

#include "framework/app/ApplicationBehaviour.h"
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

class CSoundTest : public SoundTest {
protected:
    // The log keeps growing within a test, so each expectation counts the earlier sounds too.
    std::vector<float> Volumes() const {
        std::vector<float> volumes;
        for (const auto& played : AudioLog::Entries()) volumes.push_back(played.volume);
        return volumes;
    }
};

TEST_F(CSoundTest, PlaysAtHalfVolumeAfterTheDelayWhileSoundIsOn) {
    Sound::ON(clip, 2.0f);
    ASSERT_EQ(Volumes().size(), 1u);
    // Half of the requested 2.0.
    EXPECT_FLOAT_EQ(Volumes()[0], 1.0f);
    // A delayed sound tests the setting again when its time comes.
    Sound::ON(clip, 1.0f, 0.5f);
    PlayerPrefs::SetInt("NotSound", 1);
    game->RunSeconds(1.0f);
    EXPECT_EQ(Volumes().size(), 1u);
    PlayerPrefs::SetInt("NotSound", 0);
    ApplicationBehaviourBase::This->Sound->funcON(Var::Box(Ref<AudioClip>(clip)), Var::Box(3));
    ASSERT_EQ(Volumes().size(), 2u);
    EXPECT_FLOAT_EQ(Volumes()[1], 0.5f) << "an integer volume counts as 1";
    // A null clip and a path without a clip add nothing to the log.
    Sound::ON(static_cast<AudioClip*>(nullptr));
    Sound::ON(std::string("Sounds/none"));
    EXPECT_EQ(Volumes().size(), 2u);
}

}  // namespace
