/*
 * Plays a half-second clip on an AudioSource and checks whether it still sounds, how far it has
 * got and what AudioLog recorded. Most checks turn frame counts into seconds and look shortly
 * before and shortly after the sound should end. The fixture gives each test a new source with
 * playOnAwake off, so nothing sounds or is recorded until the test asks for it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

namespace {

// Content "audio": Sounds/tick is 0.5 s long; frames are 1/60 s.
class AudioSourceTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("audio"); }
    void SetUp() override {
        EngineTest::SetUp();
        tick = Resources::Load<AudioClip>("Sounds/tick");
        ASSERT_TRUE(tick);
        GameObject& object = GameObject::Create("Speaker");
        source = &object.AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    Ref<AudioClip> tick;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
    source->clip = tick;
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 27 frames are 0.45 s, still inside the clip; the 4 that follow bring it to about 0.517 s,
    // past the end.
    game->RunFrames(27);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45f, 1e-3f);
    game->RunFrames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndRewinds) {
    source->clip = tick;
    source->Play();
    game->RunFrames(6);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->Play();
    // Without the rewind the 6 earlier frames would count as well, and 33 frames or 0.55 s would
    // be past the end of the clip.
    game->RunFrames(27);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStopped) {
    source->clip = tick;
    source->loop = true;
    source->Play();
    game->RunFrames(75);   // 1.25 s: two and a half times round
    EXPECT_TRUE(source->isPlaying());
    // 1.25 s less two full rounds of 0.5 s leaves 0.25 s: the time starts over with the loop and
    // does not add up.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    source->clip = tick;
    source->Play();
    game->RunFrames(12);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds of pause, four times the clip's length, must add nothing to the 0.2 s already
    // played.
    game->RunFrames(120);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    game->RunFrames(17);   // 0.2 + 0.283 s
    EXPECT_TRUE(source->isPlaying());
    // 12 + 17 + 2 played frames are about 0.517 s, so the clip now ends as if it had not been
    // paused.
    game->RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GameTimeScaleDoesNotSlowSoundButListenerPauseDoes) {
    source->clip = tick;
    Time::timeScale = 0.0f;
    source->Play();
    // With game time at a standstill, 31 frames still take the sound past its 0.5 s.
    game->RunFrames(31);
    EXPECT_FALSE(source->isPlaying());
    // Set back so that the second half tests the listener's pause alone.
    Time::timeScale = 1.0f;

    source->Play();
    AudioListener::SetPause(true);
    // A whole second, twice the clip's length, passes under the pause, and the position stays at
    // 0.
    game->RunFrames(60);
    AudioListener::SetPause(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-3f);
}

TEST_F(AudioSourceTest, PitchShortensPlayback) {
    source->clip = tick;
    source->pitch = 2.0f;
    source->Play();
    // At pitch 2 the clip takes 0.25 s, or 15 frames: it still plays after 14 and has ended after
    // 16.
    game->RunFrames(14);
    EXPECT_TRUE(source->isPlaying());
    game->RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAreRecordedAndKeepTheSourcePlaying) {
    source->volume = 0.8f;
    source->PlayOneShot(tick, 0.5f);
    game->RunFrames(15);
    source->PlayOneShot(tick, 2.0f);
    // A one-shot does not become the source's clip, so a later Play has nothing to start from it.
    EXPECT_EQ(source->clip, nullptr);
    const auto& log = AudioLog::Entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].source, "Speaker");
    EXPECT_EQ(log[0].clip, "tick");
    EXPECT_TRUE(log[0].oneShot);
    // The source's volume times the call's scale: 0.8 * 0.5 = 0.4 here, and 0.8 * 2 = 1.6 for the
    // second.
    EXPECT_FLOAT_EQ(log[0].volume, 0.4f);
    // The call's scale is not clamped.
    EXPECT_FLOAT_EQ(log[1].volume, 1.6f);
    // The first one-shot ends after 30 frames and the second, started at frame 15, after 45. The
    // looks at frames 35 and 47 fall on either side of that second end.
    game->RunFrames(20);   // the first ended, the second still sounds
    EXPECT_TRUE(source->isPlaying());
    game->RunFrames(12);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NullOneShotAndMissingClipPlayNothing) {
    source->PlayOneShot(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioLog::Entries().empty());
}

TEST_F(AudioSourceTest, MutedSourceKeepsTimingAndIsRecordedAsMuted) {
    source->clip = tick;
    source->mute = true;
    source->volume = 3.0f;
    source->Play();
    game->RunFrames(20);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_TRUE(AudioLog::Entries()[0].muted);
    // The source's own volume is limited to 1, unlike a one-shot's scale, and the entry keeps that
    // volume although the source is muted.
    EXPECT_FLOAT_EQ(AudioLog::Entries()[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSource) {
    source->clip = tick;
    source->loop = true;
    source->Play();
    // No frame runs between the two calls, so deactivation itself has to end the sound. With
    // playOnAwake off, coming back does not start it again.
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TemplateSourcePlaysOnAwakeWithItsContentSettings) {
    const GameObject* speaker = Resources::Load<GameObject>("Prefabs/Speaker");
    ASSERT_NE(speaker, nullptr);
    GameObject* copy = GameObject::Instantiate(*speaker);
    ASSERT_NE(copy, nullptr);
    const auto* played = copy->GetComponent<AudioSource>();
    ASSERT_NE(played, nullptr);
    // 90 frames are 1.5 s, three times the clip's length, so still playing shows that the loop
    // setting came from the content. The log holds one entry all the same: a new round is not a
    // new sound.
    game->RunFrames(90);
    EXPECT_TRUE(played->isPlaying());
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_EQ(AudioLog::Entries()[0].clip, "tick");
    EXPECT_TRUE(AudioLog::Entries()[0].loop);
    EXPECT_FALSE(AudioLog::Entries()[0].oneShot);
    EXPECT_FLOAT_EQ(AudioLog::Entries()[0].volume, 0.6f);
}

}  // namespace
