/*
 * Plays sounds through the SDL_mixer backend on SDL's dummy driver and counts them with
 * Mix_Playing(-1), which covers all channels. The fixture opens the mixer, installs it as the
 * engine's backend and removes it again before the engine is torn down; where the mixer cannot be
 * opened, the tests are skipped. One test goes through audio sources, the other calls the sound
 * pool directly with stream numbers of its own choosing.
 */
#include "platform/audio/MixerAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit WAV of silence, long enough to still play when the test looks.
std::string SilentWav(int seconds) {
    // Two bytes a sample: 10 seconds take 22050 * 2 * 10 = 441000 bytes.
    const uint32_t rate = 22050, data = rate * 2 * static_cast<uint32_t>(seconds);
    std::string wav = "RIFF";
    // The file's header is 44 bytes; the size leaves out the first 8, hence 36 plus the data.
    PutLittleEndian(wav, 36 + data, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, rate, 4);
    PutLittleEndian(wav, rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, data, 4);
    return wav + std::string(data, '\0');
}

// The mixer behind the engine's audio sources, on SDL's silent device.
class MixerAudioBackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before Open, because SDL reads the variable when it starts its audio. The 1
        // replaces a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!mixer.Open()) GTEST_SKIP() << "no audio device, not even SDL's silent one";
        AudioBackend::Set(&mixer);
        clip = AudioClip::FromBytes("long", SilentWav(10), AudioType::Wav, "long.wav");
        ASSERT_NE(clip, nullptr);
        GameObject& object = GameObject::Create("Speaker");
        source = &object.AddComponent<AudioSource>();
        source->playOnAwake = false;
        // The fixture's unique_ptr stays the owner of the clip; the source gets a Ref made from
        // the plain pointer.
        source->clip = Ref<AudioClip>(clip.get());
    }
    void TearDown() override {
        // The mixer belongs to the fixture, so the engine must let go of it before its own
        // teardown and before the fixture is destroyed.
        AudioBackend::Set(nullptr);
        EngineTest::TearDown();
    }
    MixerAudioBackend mixer;
    std::unique_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_F(MixerAudioBackendTest, ASourcePlaysItsClipOnceAndItsOneShotsBesideItUntilStopped) {
    source->Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Playing the clip again restarts it; a one-shot sounds over it.
    source->Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    source->PlayOneShot(Ref<AudioClip>(clip.get()));
    EXPECT_EQ(Mix_Playing(-1), 2);

    GameObject& other = GameObject::Create("Other");
    auto& second = other.AddComponent<AudioSource>();
    second.playOnAwake = false;
    second.clip = Ref<AudioClip>(clip.get());
    second.Play();
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Stopping one source ends its sounds only.
    source->Stop();
    // The first source had two sounds, its clip and the one-shot, so the count drops from 3 to 1
    // and the second source plays on.
    EXPECT_EQ(Mix_Playing(-1), 1);
    second.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioBackendTest, TheSoundPoolStopsTheStreamItWasAskedTo) {
    const std::string file = ::testing::TempDir() + "/mixer-pool.wav";
    {
        FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string wav = SilentWav(10);
        std::fwrite(wav.data(), 1, wav.size(), out);
        // Closing writes out what is still buffered, so the pool finds the complete file.
        std::fclose(out);
    }
    mixer.PoolPlay(1, file, 1.0f, 0.5f, 0, 0, 1.0f);
    mixer.PoolPlay(2, file, 1.0f, 1.0f, 0, -1, 1.0f);
    // The same file played under two stream numbers gives two separate sounds, which can then be
    // stopped one at a time.
    EXPECT_EQ(Mix_Playing(-1), 2);
    mixer.PoolStop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer.PoolStop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
    std::remove(file.c_str());

    // Starts here, so the message checked below can come only from the file that does not exist.
    LogCapture log;
    mixer.PoolPlay(3, ::testing::TempDir() + "/no-such-sound.wav", 1.0f, 1.0f, 0, 0, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(log.Contains("does not decode"));
}

}  // namespace
