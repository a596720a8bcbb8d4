/*
 * Boots the game with its own content and checks that the shared sounds were found, then clicks a
 * button and reads the audio log. The static SoundController references are read only after the
 * game has started and run one more frame. Each sound must have a mono clip between 0.02 and 1
 * second long and a volume above 0.
 */
#include "framework/components/SoundComponent.h"

#include "framework/messages/CSound.h"
#include "framework/ui/ButtonBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

class SoundControllerContentTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

TEST_F(SoundControllerContentTest, TheGameFindsEverySharedSoundAndAClickPlaysIt) {
    BootGame(*game);
    ASSERT_TRUE(RunUntilStarted(*game));
    game->RunFrames(1);

    struct Row {
        const char* name;
        const Ref<SoundComponent>& sound;
    };
    for (const Row& row : {Row{"Button", SoundController::Button}, Row{"Fire", SoundController::Fire},
                           Row{"FinalShoot", SoundController::FinalShoot}, Row{"Coin", SoundController::Coin},
                           Row{"RewardShoot", SoundController::RewardShoot},
                           Row{"PistolShoot", SoundController::PistolShoot},
                           Row{"PlayerHit", SoundController::PlayerHit}}) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.sound);
        const AudioClip* clip = row.sound->clip.Get();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 1.0f) << "a one-shot sound";
        EXPECT_GT(row.sound->volume, 0.0f);
    }
    EXPECT_FALSE(game->log.Contains("Audio:"));
    EXPECT_FALSE(game->log.Contains("Sounds/"));

    // Drops whatever the start played, so the click's entry is the only one.
    AudioLog::Clear();
    // A button given no sound of its own plays the shared Button sound, at that sound's volume
    // times the master volume.
    GameObject::Create("Plain").AddComponent<ButtonBehaviour>().OnClick();
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    const AudioPlayed& played = AudioLog::Entries().front();
    EXPECT_EQ(played.clip, SoundController::Button->clip->name);
    EXPECT_TRUE(played.oneShot);
    EXPECT_FLOAT_EQ(played.volume, SoundController::Button->volume * CSound::fMasterVolume);
}

}  // namespace
