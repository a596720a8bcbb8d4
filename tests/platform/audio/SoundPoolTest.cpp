/*
 * Plays a short sound through a pool of two streams and checks ids, volumes, stream lengths,
 * eviction and release. SetUp puts a valid and an invalid sound file into the game's folder and
 * makes a new pool for each test; a test then loads a file, hands the sound id to Play and follows
 * the stream id that comes back. Zero means failure for both kinds of id. Time passes through
 * game->RunFrames, so the length checks count frames instead of waiting.
 */
#include "platform/audio/SoundPool.h"

#include "platform/audio/AudioLog.h"
#include "platform/content/TextFiles.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

namespace {

// A tick of 0.5 s and a broken file in the test's own folder; frames are 1/60 s.
class SoundPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string tick;
        ASSERT_TRUE(TextFiles::Read(TestContent("audio") + "/Resources/Sounds/tick.wav", tick));
        tickPath = game->Folder() + "/sounds/tick.wav";
        ASSERT_TRUE(TextFiles::Write(tickPath, tick));
        ASSERT_TRUE(TextFiles::Write(game->Folder() + "/sounds/noise.wav", "noise"));
        pool = SoundPool::Make(2);
    }
    std::string tickPath;
    std::unique_ptr<SoundPool> pool;
};

TEST_F(SoundPoolTest, LoadGivesDistinctIdsAndZeroForMissingOrBadFiles) {
    const int first = pool->Load(tickPath);
    // Loading the same path again makes a second sound with its own id.
    const int second = pool->Load(tickPath);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool->Load(game->Folder() + "/sounds/absent.wav"), 0);
    EXPECT_EQ(game->log.Count("absent.wav"), 1);
    EXPECT_EQ(pool->Load(game->Folder() + "/sounds/noise.wav"), 0);
    EXPECT_EQ(game->log.Count("noise.wav"), 1);
}

// A right volume of -1 takes the clamped left one, so 1.5 and -1 give 1 and 1; another negative
// value counts as silence, so 0.5 and -0.5 give 0.5 and 0.
struct VolumeCase {
    const char* name;
    float left;
    float right;
    float wantLeft;
    float wantRight;
};

const VolumeCase volumeCases[] = {
    {"MinusOneFollowsLeft", 0.25f, -1.0f, 0.25f, 0.25f},
    {"GivenRightKept", 0.25f, 0.75f, 0.25f, 0.75f},
    {"OtherNegativeIsSilent", 0.5f, -0.5f, 0.5f, 0.0f},
    {"AboveOneClamped", 1.5f, -1.0f, 1.0f, 1.0f},
    {"SilentLeftSilentRight", 0.0f, -1.0f, 0.0f, 0.0f},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in VolumeCase's namespace;
// a failure then shows the row's name instead of raw bytes.
void PrintTo(const VolumeCase& row, std::ostream* os) { *os << row.name; }

class SoundPoolVolume : public SoundPoolTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundPoolVolume, ResolvesRightVolume) {
    const VolumeCase& row = GetParam();
    const int sound = pool->Load(tickPath);
    ASSERT_GT(pool->Play(sound, row.left, row.right), 0);
    ASSERT_EQ(pool->Plays().size(), 1u);
    EXPECT_FLOAT_EQ(pool->Plays()[0].leftVolume, row.wantLeft);
    EXPECT_FLOAT_EQ(pool->Plays()[0].rightVolume, row.wantRight);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundPoolVolume, testing::ValuesIn(volumeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundPoolTest, StreamsEndAfterTheirLengthRateAndRepeats) {
    const int sound = pool->Load(tickPath);
    const int once = pool->Play(sound, 1.0f);
    const int twiceFast = pool->Play(sound, 1.0f, -1.0f, 1, 1, 2.0f);   // two plays at double speed: 0.5 s
    EXPECT_NE(once, twiceFast);
    // 27 frames are 0.45 s, short of the 0.5 s both streams last; 4 more make about 0.517 s, just
    // past it.
    game->RunFrames(27);
    EXPECT_TRUE(pool->IsPlaying(once));
    EXPECT_TRUE(pool->IsPlaying(twiceFast));
    game->RunFrames(4);
    EXPECT_FALSE(pool->IsPlaying(once));
    EXPECT_FALSE(pool->IsPlaying(twiceFast));
}

TEST_F(SoundPoolTest, StopEndsOnlyThatStream) {
    const int sound = pool->Load(tickPath);
    const int forever = pool->Play(sound, 1.0f, -1.0f, 1, -1);
    const int other = pool->Play(sound, 1.0f);
    // After 2 s the single play has run out by itself, while the repeat count of -1 keeps the
    // other one going until Stop.
    game->RunFrames(120);
    EXPECT_TRUE(pool->IsPlaying(forever));
    pool->Stop(forever);
    pool->Stop(12345);
    EXPECT_FALSE(pool->IsPlaying(forever));
    EXPECT_FALSE(pool->IsPlaying(other));
}

TEST_F(SoundPoolTest, FullPoolStopsOldestOfLowestPriorityOrRefuses) {
    const int sound = pool->Load(tickPath);
    const int low = pool->Play(sound, 1.0f, -1.0f, 0, -1);
    const int high = pool->Play(sound, 1.0f, -1.0f, 2, -1);
    // Both streams are taken by endless plays of priority 0 and 2. Priority -1 is below both and
    // is refused; priority 1 beats the 0, so that stream gives way and the 2 plays on.
    EXPECT_EQ(pool->Play(sound, 1.0f, -1.0f, -1), 0);
    const int next = pool->Play(sound, 1.0f, -1.0f, 1, -1);
    EXPECT_GT(next, 0);
    EXPECT_FALSE(pool->IsPlaying(low));
    EXPECT_TRUE(pool->IsPlaying(high));
    EXPECT_TRUE(pool->IsPlaying(next));
}

TEST_F(SoundPoolTest, UnknownSoundAndReleasedPoolPlayNothing) {
    const int sound = pool->Load(tickPath);
    EXPECT_EQ(pool->Play(sound + 7, 1.0f), 0);
    const int playing = pool->Play(sound, 1.0f, -1.0f, 1, -1);
    pool->Release();
    EXPECT_FALSE(pool->IsPlaying(playing));
    EXPECT_EQ(pool->Play(sound, 1.0f), 0);
    EXPECT_EQ(pool->Load(tickPath), 0);
    // Just the one successful Play is logged: neither the unknown id nor the calls after Release
    // leave an entry.
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_EQ(AudioLog::Entries()[0].source, "SoundPool");
    EXPECT_TRUE(AudioLog::Entries()[0].loop);
}

TEST_F(SoundPoolTest, RelativePathsAreUnderStreamingAssets) {
    Application::streamingAssetsPath = game->Folder();
    EXPECT_GT(pool->Load("sounds/tick.wav"), 0);
}

}  // namespace
