/*
 * Builds WAV and Ogg files in memory and checks the channels, rate and length read from them, or
 * the null result for bytes that are refused. The small writers nest: numbers go into chunk
 * bodies, chunks into a RIFF file, and a table of such files feeds one parameterised test. Ogg has
 * its own tests, since its length comes from a page position and not a data size. The last tests
 * load clips by path through Resources.
 */
#include "platform/audio/AudioClip.h"

#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/testing/TestEngine.h"

#include <cstdint>
#include <gmock/gmock.h>

namespace {

// Lowest byte first, as RIFF and Ogg both store numbers: 8000 is 0x1F40 and goes out as 40 1F 00
// 00.
void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

// The declared size is given apart from the body, so a row can state a size that does not match.
// The pad byte keeps the next chunk at an even offset and is not part of the size: "abc" takes 8 +
// 3 + 1 = 12 bytes and declares 3.
std::string Chunk(const std::string& id, const std::string& body, uint32_t declared) {
    std::string out = id;
    PutU32(out, declared);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

std::string FormatBody(int channels, int rate, int bits) {
    std::string body;
    // Format tag 1 is plain PCM. The byte rate and frame size follow from the arguments: two
    // channels at 44100 Hz and 16 bits give 176400 bytes a second and 4 bytes a frame.
    PutU16(body, 1);
    PutU16(body, static_cast<uint16_t>(channels));
    PutU32(body, static_cast<uint32_t>(rate));
    PutU32(body, static_cast<uint32_t>(rate * channels * bits / 8));
    PutU16(body, static_cast<uint16_t>(channels * bits / 8));
    PutU16(body, static_cast<uint16_t>(bits));
    return body;
}

std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The RIFF size counts what follows it: the 4 letters of WAVE and the chunks.
    PutU32(out, static_cast<uint32_t>(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

std::string Wav(int channels, int rate, int bits, size_t dataBytes) {
    return Riff(Chunk("fmt ", FormatBody(channels, rate, bits), 16) +
                Chunk("data", std::string(dataBytes, '\0'), static_cast<uint32_t>(dataBytes)));
}

// A row's file and what it should give. When loads is false the other expected values are not
// looked at. samples counts per channel: 44100 * 4 bytes of 16-bit stereo are 44100 samples.
struct WavCase {
    const char* name;
    std::string bytes;
    bool loads;
    int channels;
    int frequency;
    long long samples;
    float length;
};

// Length is samples divided by frequency. In the odd-chunk row 22050 bytes of 16-bit mono are
// 11025 samples, and 11025 / 22050 gives 0.5 s.
const WavCase wavCases[] = {
    {"MonoEightBit", Wav(1, 8000, 8, 4000), true, 1, 8000, 4000, 0.5f},
    {"StereoSixteenBit", Wav(2, 44100, 16, 44100 * 4), true, 2, 44100, 44100, 1.0f},
    // A padded odd-sized chunk before the data must be skipped with its pad byte.
    {"OddChunkBeforeData",
     Riff(Chunk("fmt ", FormatBody(1, 22050, 16), 16) + Chunk("LIST", "abc", 3) +
          Chunk("data", std::string(22050, '\0'), 22050)),
     true, 1, 22050, 11025, 0.5f},
    // A streamed file with its data size left unset counts the bytes it holds.
    {"UnsetDataSize",
     Riff(Chunk("fmt ", FormatBody(1, 1000, 8), 16) + Chunk("data", std::string(250, '\0'), 0xffffffffu)), true, 1,
     1000, 250, 0.25f},
    {"DataBeforeFormat", Riff(Chunk("data", std::string(8, '\0'), 8) + Chunk("fmt ", FormatBody(1, 8000, 8), 16)),
     false, 0, 0, 0, 0.0f},
    {"NoDataChunk", Riff(Chunk("fmt ", FormatBody(1, 8000, 8), 16)), false, 0, 0, 0, 0.0f},
    {"TruncatedHeader", std::string("RIFF\x04\0\0\0WA", 10), false, 0, 0, 0, 0.0f},
    {"NotRiff", std::string("ID3 not a wave file"), false, 0, 0, 0, 0.0f},
};

void PrintTo(const WavCase& row, std::ostream* os) { *os << row.name; }

class WavHeader : public testing::TestWithParam<WavCase> {};

TEST_P(WavHeader, GivesLengthAndFormatOrNothing) {
    const WavCase& row = GetParam();
    LogCapture log;
    const auto clip = AudioClip::FromBytes("clip", row.bytes, AudioType::Unknown, "test.wav");
    ASSERT_EQ(clip != nullptr, row.loads);
    if (!row.loads) {
        // A refused file gives exactly one line that names it, so a reader that logs at several
        // levels would fail here.
        EXPECT_EQ(log.Count("test.wav"), 1);
        return;
    }
    EXPECT_EQ(clip->type(), AudioType::Wav);
    EXPECT_EQ(clip->channels(), row.channels);
    EXPECT_EQ(clip->frequency(), row.frequency);
    EXPECT_EQ(clip->samples(), row.samples);
    EXPECT_NEAR(clip->length(), row.length, 1e-5f);
    EXPECT_EQ(clip->bytes(), row.bytes);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, WavHeader, testing::ValuesIn(wavCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An Ogg page: header, one segment table, body; `granule` is the page's sample position.
std::string OggPage(uint64_t granule, const std::string& body) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back('\0');
    PutU32(page, static_cast<uint32_t>(granule));
    // The position has 64 bits and goes out low half first, which matches the byte order within
    // each half.
    PutU32(page, static_cast<uint32_t>(granule >> 32));
    PutU32(page, 1);   // serial
    PutU32(page, 0);   // sequence
    PutU32(page, 0);   // checksum (not checked)
    // One segment holds the whole body, and its length must fit in the single byte written next,
    // so bodies have to stay short.
    page.push_back(1);
    page.push_back(static_cast<char>(body.size()));
    return page + body;
}

std::string VorbisIdentification(int channels, int rate) {
    // The hex escape ends at the v, which is not a hex digit, so this is the byte 1 followed by
    // the codec's name.
    std::string body = "\x01vorbis";
    PutU32(body, 0);
    body.push_back(static_cast<char>(channels));
    PutU32(body, static_cast<uint32_t>(rate));
    // Fills the bitrate, block size and framing fields with zeros, bringing the packet to its full
    // 30 bytes.
    body += std::string(14, '\0');
    return body;
}

TEST(AudioClip, OggLengthComesFromTheLastPagePosition) {
    // The last page stands at sample 72000, and 72000 / 48000 is 1.5 s. The body text is not real
    // audio, so the length cannot come from decoding it.
    const std::string bytes = OggPage(0, VorbisIdentification(2, 48000)) + OggPage(72000, "audio");
    const auto clip = AudioClip::FromBytes("music", bytes, AudioType::Unknown, "music.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->type(), AudioType::OggVorbis);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_NEAR(clip->length(), 1.5f, 1e-5f);
}

TEST(AudioClip, OggWithoutFinalPositionHasUnknownLength) {
    const auto clip =
        AudioClip::FromBytes("music", OggPage(0, VorbisIdentification(1, 44100)), AudioType::OggVorbis, "music.ogg");
    ASSERT_NE(clip, nullptr);
    // The one page stands at position 0, which tells nothing about the end. The clip still loads,
    // and 0 stands for an unknown length.
    EXPECT_EQ(clip->length(), 0.0f);
    EXPECT_EQ(clip->frequency(), 44100);
}

TEST(AudioClip, OggOfAnotherCodecIsRefused) {
    LogCapture log;
    EXPECT_EQ(AudioClip::FromBytes("x", OggPage(0, "\x80theora0000000000000"), AudioType::Unknown, "x.ogg"), nullptr);
    EXPECT_TRUE(log.Contains("x.ogg"));
}

class AudioClipResources : public EngineTest {
protected:
    std::string Content() override { return TestContent("audio"); }
};

TEST_F(AudioClipResources, WavFileLoadsAsClipByPathWithoutExtension) {
    // The path differs from the file in case, yet it is found, and the clip's name comes out in
    // lower case and not as it was asked for.
    const AudioClip* clip = Resources::Load<AudioClip>("sounds/TICK");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "tick");
    EXPECT_NEAR(clip->length(), 0.5f, 1e-5f);
    // The same path asked for as text gives null: the type requested takes part in the lookup.
    EXPECT_EQ(Resources::Load<TextAsset>("Sounds/tick"), nullptr);
}

TEST_F(AudioClipResources, BadOrMissingClipIsNullWithOneLogLine) {
    // The second attempt must fail as quietly as the first did loudly, since the count below
    // allows one line for both.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Resources::Load<AudioClip>("Sounds/broken"), nullptr);
    EXPECT_EQ(game->log.Count("broken.wav"), 1);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/absent"), nullptr);
    EXPECT_EQ(game->log.Count("Sounds/absent"), 1);
}

}  // namespace
