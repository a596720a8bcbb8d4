#pragma once
// AudioClip: a sound loaded from the resources ("Resources/<path>.wav" or ".ogg")
// or made from downloaded bytes. The file's bytes are kept for the backend that
// plays them; the header gives the length, channels and sample rate. A file we
// cannot read loads as null with one log line.

#include "platform/core/EnumNames.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>

// How a clip's bytes are encoded; Unknown tells them apart by their first bytes.
enum class AudioType { Unknown, Wav, OggVorbis, Mpeg };

template <>
struct EnumNames<AudioType> {
    static constexpr EnumName<AudioType> values[] = {
        {AudioType::Unknown, "Unknown"}, {AudioType::Wav, "Wav"}, {AudioType::OggVorbis, "OggVorbis"},
        {AudioType::Mpeg, "Mpeg"}};
};

class AudioClip final : public Object {
public:
    explicit AudioClip(std::string name) : name(std::move(name)) {}
    [[nodiscard]] std::string GetName() const override { return name; }

    // Seconds of sound at its own rate; 0 when the file does not tell (an Ogg
    // stream without a final page position).
    [[nodiscard]] float length() const { return seconds; }
    [[nodiscard]] int channels() const { return channelCount; }
    // Samples a second per channel.
    [[nodiscard]] int frequency() const { return sampleRate; }
    // Samples per channel; 0 when unknown.
    [[nodiscard]] long long samples() const { return sampleCount; }
    // The encoded file as read.
    [[nodiscard]] const std::string& bytes() const { return data; }
    [[nodiscard]] AudioType type() const { return encoding; }

    // A clip from encoded bytes; null (after a log line naming `where`) when the
    // bytes are not a WAV or Ogg stream we can read.
    static std::unique_ptr<AudioClip> FromBytes(std::string name, std::string bytes, AudioType type,
                                                const std::string& where);

    std::string name;

private:
    bool ReadWav(const std::string& where);
    bool ReadOgg(const std::string& where);

    float seconds = 0.0f;
    int channelCount = 0;
    int sampleRate = 0;
    long long sampleCount = 0;
    AudioType encoding = AudioType::Unknown;
    std::string data;
};
