/*
 * Checks the sound service: one-shot sounds, looped sources, volumes, mutes, delays and the single
 * active instance. One-shots go to a native pool whose recorded plays the tests read, while loops
 * run on audio sources whose state is inspected directly. Most tests call LoadSound first, because
 * the clips and the pool are ready only after some frames. Time scale is shared by the whole
 * program, so it is set to 1 before and after each test.
 */
#include "studio/services/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundPool.h"
#include "platform/loop/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

// "Sound": the service with a one-shot and a loop source and the clips Click (the
// button sound), Music and Missing (a file that is not there); "Second": a later service.
class SoundManagerTest : public StudioLibTest {
protected:
    void SetUp() override {
        StudioLibTest::SetUp();
        Time::timeScale = 1.0f;
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        StudioLibTest::TearDown();
    }
    void LoadSound() {
        Load("Sound");
        game->RunFrames(4);   // the clips load one a frame
        ASSERT_TRUE(SoundManager::Instance);
        ASSERT_NE(SoundManager::NativePool(), nullptr);
    }
    static const SoundPool& Pool() { return *SoundManager::NativePool(); }
    // Takes a snapshot of the sources. PlayLoop may add one, so the tests call this again after
    // each change instead of keeping the result.
    static std::vector<AudioSource*> Loops() {
        std::vector<AudioSource*> loops;
        for (const Ref<AudioSource>& source : SoundManager::Sources().LoopList) loops.push_back(source.Get());
        return loops;
    }
    static int Playing() {
        int playing = 0;
        for (AudioSource* source : Loops()) playing += source->isPlaying() ? 1 : 0;
        return playing;
    }
    // Measures on unscaled time, so the wait also ends while timeScale is 0.
    void RunRealSeconds(float seconds) {
        const float until = Time::unscaledTime + seconds;
        game->RunUntil([&] { return Time::unscaledTime >= until; }, 100000);
    }
};

TEST_F(SoundManagerTest, WithNothingStoredTheButtonSoundPlaysAtAQuarter) {
    LoadSound();
    EXPECT_FALSE(SoundManager::MuteOneShot());
    EXPECT_FALSE(SoundManager::MuteLoop());
    SoundManager::PlayButtonSound();
    ASSERT_EQ(Pool().Plays().size(), 1u);
    const SoundPool::Played& played = Pool().Plays().back();
    EXPECT_TRUE(played.path.ends_with("StreamingAssets/Sounds/click.wav")) << played.path;
    EXPECT_FLOAT_EQ(played.leftVolume, 0.25f);
    EXPECT_FLOAT_EQ(played.rightVolume, 0.25f);
    EXPECT_EQ(played.priority, 1);
    EXPECT_EQ(played.loop, 0);
    EXPECT_FLOAT_EQ(played.rate, 1.0f);

    // The clip is asked for at full strength, so its volume is the general one: 0.8 * 1.0 = 0.8.
    SoundManager::VolumeOneShot(0.8f);
    SoundManager::PlayOneShot("Music", 1.0f);
    EXPECT_FLOAT_EQ(Pool().Plays().back().leftVolume, 0.8f);
    EXPECT_TRUE(Pool().Plays().back().path.ends_with("Sounds/music.wav"));
}

TEST_F(SoundManagerTest, MutesKeepTheVolumeToComeBackTo) {
    struct Step {
        const char* name;
        bool mute;
        float wantVolume, wantPrevious;
    };
    // From volume 0.8 (previous 0.5). A mute to the state it already has changes nothing.
    const Step steps[] = {{"Mute", true, 0.0f, 0.8f},        {"MuteAgain", true, 0.0f, 0.8f},
                          {"Unmute", false, 0.8f, 0.0f},     {"UnmuteAgain", false, 0.8f, 0.0f}};
    LoadSound();
    SoundManager::VolumeOneShot(0.8f);
    SoundManager::VolumeLoop(0.8f);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        SoundManager::MuteOneShot(step.mute);
        SoundManager::MuteLoop(step.mute);
        EXPECT_EQ(SoundManager::MuteOneShot(), step.mute);
        EXPECT_FLOAT_EQ(SoundManager::VolumeOneShot(), step.wantVolume);
        EXPECT_FLOAT_EQ(SoundManager::PreVolumeOneShot(), step.wantPrevious);
        EXPECT_EQ(SoundManager::MuteLoop(), step.mute);
        EXPECT_FLOAT_EQ(SoundManager::VolumeLoop(), step.wantVolume);
        EXPECT_FLOAT_EQ(SoundManager::PreVolumeLoop(), step.wantPrevious);
        EXPECT_FLOAT_EQ(Loops().front()->volume, step.wantVolume) << "the loops follow at once";
    }
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("MuteLoop", -1), 0);
}

TEST_F(SoundManagerTest, LoopsStartSilentUntilRestoredAndFollowPauses) {
    LoadSound();
    EXPECT_FLOAT_EQ(Loops().front()->volume, 0.0f);
    // Loading alone leaves the loop sources at volume 0; this call brings them to the stored
    // volume, which is 0.5 when nothing has been saved.
    SoundManager::RestoreSoundState();
    EXPECT_FLOAT_EQ(Loops().front()->volume, 0.5f);
    // Pausing silences the loops without losing their volume, so resuming brings back 0.5 with no
    // second restore.
    game->engine().SetPaused(true);
    EXPECT_FLOAT_EQ(Loops().front()->volume, 0.0f);
    game->engine().SetPaused(false);
    EXPECT_FLOAT_EQ(Loops().front()->volume, 0.5f);
}

TEST_F(SoundManagerTest, ABusyLoopSourceIsCopiedAndIdleOnesAreReused) {
    LoadSound();
    SoundManager::PlayLoop("Music");
    ASSERT_EQ(Loops().size(), 1u);
    EXPECT_TRUE(Loops()[0]->isPlaying());
    EXPECT_TRUE(Loops()[0]->loop);
    // Clip 1 is Music, counting from 0. The only source is busy with the first loop, so a second
    // one is made under the service's object.
    SoundManager::PlayLoop(1);
    ASSERT_EQ(Loops().size(), 2u);
    EXPECT_EQ(Loops()[1]->transform().parent(), &Find("Sound").transform());
    // RestoreSoundState hasn't been called, so the first source is still silent and its copy is
    // too.
    EXPECT_FLOAT_EQ(Loops()[1]->volume, 0.0f) << "a copy of the first source";
    EXPECT_EQ(Playing(), 2);

    SoundManager::StopLoop();
    EXPECT_EQ(Playing(), 0);
    // Both sources are idle now. The first is taken again and the list stays at two, so repeated
    // loops don't pile up sources.
    SoundManager::PlayLoop("Music");
    EXPECT_EQ(Loops().size(), 2u);
    EXPECT_TRUE(Loops()[0]->isPlaying());
    EXPECT_FALSE(Loops()[1]->isPlaying());
}

TEST_F(SoundManagerTest, ATimedLoopStopsEveryLoopOnRealTime) {
    LoadSound();
    Time::timeScale = 0.0f;
    // The limit is 3 seconds from this call. At 2.9 both loops still play; at 3.1 both are silent,
    // including the second, which was started without a limit of its own.
    SoundManager::PlayLoop("Music", 3.0f);
    RunRealSeconds(1.0f);
    SoundManager::PlayLoop("Music");
    RunRealSeconds(1.9f);
    EXPECT_EQ(Playing(), 2);
    RunRealSeconds(0.2f);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundManagerTest, DelayedStartsAreReplacedAndCancelled) {
    LoadSound();
    // The first number is the delay. The stop comes at 0.2 seconds, and at 0.7, past the planned
    // start, nothing plays.
    SoundManager::PlayLoop(0.5f, 0.0f, "Music");
    game->RunSeconds(0.2f);
    SoundManager::StopLoop();
    game->RunSeconds(0.5f);
    EXPECT_EQ(Playing(), 0) << "the stop cancelled the pending start";

    SoundManager::DelayPlayOneShot(0.5f, "Click");
    game->RunSeconds(0.3f);
    // This replaces the waiting Click and starts the delay afresh. At 0.7 seconds Click's time of
    // 0.5 has passed without a sound; Music, due at 0.3 + 0.5 = 0.8, is the only play found at
    // 0.9.
    SoundManager::DelayPlayOneShot(0.5f, "Music");
    game->RunSeconds(0.4f);
    EXPECT_TRUE(Pool().Plays().empty());
    game->RunSeconds(0.2f);
    ASSERT_EQ(Pool().Plays().size(), 1u);
    EXPECT_TRUE(Pool().Plays()[0].path.ends_with("Sounds/music.wav"));

    SoundManager::DelayPlayOneShot(0.5f, "Click");
    // Stopping one-shots also drops a start that is still waiting, so the count stays at one.
    SoundManager::StopOneShot();
    game->RunSeconds(0.7f);
    EXPECT_EQ(Pool().Plays().size(), 1u);
}

TEST_F(SoundManagerTest, UnknownClipsAndEarlyRequestsPlayNothing) {
    Load("Sound");
    SoundManager::PlayButtonSound();   // the pool is made at the first frame's load
    SoundManager::PlayLoop("Music");
    EXPECT_EQ(Playing(), 0);
    game->RunFrames(4);
    // The three clips have the indices 0 to 2, so these are the nearest values outside the range
    // on either side.
    for (const int index : {-1, 3}) {
        SoundManager::PlayOneShot(index);
        SoundManager::PlayLoop(index);
    }
    SoundManager::PlayOneShot("Nothing");
    SoundManager::PlayLoop("Missing");   // its file is not there: no looped clip
    EXPECT_EQ(SoundManager::GetClip("Missing"), nullptr);
    EXPECT_NE(SoundManager::GetClip("Music"), nullptr);
    EXPECT_EQ(Pool().Plays().size(), 0u);
    EXPECT_EQ(Playing(), 0);
    // The missing file is reported in the log, although the request itself just plays nothing.
    EXPECT_TRUE(game->log.Contains("none.wav"));
}

TEST_F(SoundManagerTest, ALaterServiceSwitchesItselfOffAndADisabledOneAnswersNothing) {
    LoadSound();
    EXPECT_FALSE(Find("Second").activeSelf());
    // The first service stays the instance; the later one must not take its place.
    EXPECT_EQ(&SoundManager::Instance->gameObject(), &Find("Sound"));

    Load("SoundOff");
    game->RunFrames(2);
    // With no instance, the static calls below must return quietly and leave the scene's loop
    // source idle.
    EXPECT_FALSE(SoundManager::Instance);
    SoundManager::PlayButtonSound();
    SoundManager::PlayLoop("Click");
    SoundManager::RestoreSoundState();
    EXPECT_FALSE(Get<AudioSource>("Loop").isPlaying());
}

}  // namespace
