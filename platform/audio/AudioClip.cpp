/*
 * Builds audio clips from encoded bytes by reading headers only; no sound is decoded here.
 * Resource files and direct callers meet in AudioClip::FromBytes, which stores the bytes, settles
 * the encoding and hands over to ReadWav or ReadOgg for channels, rate and length. Both parsers
 * read the stored bytes and fill the clip's fields as they go, so a failed parse may leave some
 * set; FromBytes then discards the clip and returns null.
 */
#include "platform/audio/AudioClip.h"

#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <string_view>

namespace {

// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. The step through uint8_t matters where
// char is signed, or AC would spread ones into the higher bits. No bounds check here: the caller
// makes sure four bytes exist.
uint32_t ReadU32(std::string_view bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

uint16_t ReadU16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint64_t ReadU64(std::string_view bytes, size_t at) {
    // The low half comes first; eight bytes must be present.
    return static_cast<uint64_t>(ReadU32(bytes, at)) | static_cast<uint64_t>(ReadU32(bytes, at + 4)) << 32;
}

// Looks at the first four bytes only; the parsers check the rest. MPEG is not recognised, so it is
// reported as such only when the caller names the type.
AudioType Sniff(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return AudioType::Wav;
    if (bytes.starts_with("OggS")) return AudioType::OggVorbis;
    return AudioType::Unknown;
}

std::unique_ptr<Object> LoadFile(std::string bytes, const std::string& name, const std::string& file) {
    // Unknown makes the content decide: an Ogg stream in a file ending in .wav still loads.
    return AudioClip::FromBytes(name, std::move(bytes), AudioType::Unknown, file);
}

const bool wavKind = ResourceCache::RegisterFileKind("wav", LoadFile);
const bool oggKind = ResourceCache::RegisterFileKind("ogg", LoadFile);

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes, AudioType type,
                                                const std::string& where) {
    auto clip = std::make_unique<AudioClip>(std::move(name));
    clip->data = std::move(bytes);
    // Sniffs the clip's own copy, since `bytes` has been moved from by now.
    clip->encoding = type == AudioType::Unknown ? Sniff(clip->data) : type;
    bool read = false;
    switch (clip->encoding) {
    case AudioType::Wav: read = clip->ReadWav(where); break;
    case AudioType::OggVorbis: read = clip->ReadOgg(where); break;
    case AudioType::Mpeg:
        Log::Error("Audio: [%s] is MPEG audio, which we do not play; no clip", where.c_str());
        break;
    case AudioType::Unknown:
        Log::Error("Audio: [%s] is neither WAV nor Ogg; no clip", where.c_str());
        break;
    }
    if (!read) return nullptr;
    return clip;
}

bool AudioClip::ReadWav(const std::string& where) {
    const std::string_view bytes(data);
    // Twelve bytes: "RIFF", a 32-bit size that is not used, and "WAVE". Chunks start right after.
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        Log::Error("Audio: [%s] has no RIFF/WAVE header; no clip", where.c_str());
        return false;
    }
    bool hasFormat = false;
    uint16_t blockAlign = 0;
    size_t at = 12;
    // Walks the chunks, each an id of four bytes and a 32-bit size before its body. Unknown ones
    // are stepped over, and each round moves on by at least 8 bytes, so a size of 0 cannot stall
    // the loop.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            channelCount = ReadU16(bytes, body + 2);
            sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            // Bytes for one sample across all channels: 4 for 16-bit stereo.
            blockAlign = ReadU16(bytes, body + 12);
            hasFormat = true;
        } else if (id == "data") {
            // The length needs the format, so a data chunk that comes before a usable format chunk
            // ends the search with the error below.
            if (!hasFormat || channelCount == 0 || sampleRate <= 0 || blockAlign == 0) break;
            // Writers that stream leave the size unset (0 or all ones): count what the file holds.
            const size_t available = bytes.size() - body;
            const size_t dataSize = size == 0 || size > available ? available : size;
            // 176400 bytes at 4 bytes a sample are 44100 samples, one second at 44100 Hz. A
            // partial sample at the end is dropped.
            sampleCount = static_cast<long long>(dataSize / blockAlign);
            seconds = static_cast<float>(static_cast<double>(sampleCount) / sampleRate);
            return true;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    Log::Error("Audio: [%s] WAV has no usable format and data chunks; no clip", where.c_str());
    return false;
}

bool AudioClip::ReadOgg(const std::string& where) {
    const std::string_view bytes(data);
    // The first page holds the codec's identification packet.
    if (bytes.size() < 28 || !bytes.starts_with("OggS")) {
        Log::Error("Audio: [%s] has no Ogg page header; no clip", where.c_str());
        return false;
    }
    // The fixed page header is 27 bytes and its last byte counts the entries of the segment table
    // that follows. With one entry the packet starts at 28.
    const size_t segments = static_cast<uint8_t>(bytes[26]);
    const size_t packet = 27 + segments;
    bool isOpus = false;
    uint16_t preSkip = 0;
    // Vorbis: the type byte and name take 7 bytes and the version 4, which puts the channel count
    // at 11 and the rate at 12 to 15; hence the 16 bytes required.
    if (packet + 16 <= bytes.size() && bytes.substr(packet, 7) == "\x01vorbis") {
        channelCount = static_cast<uint8_t>(bytes[packet + 11]);
        sampleRate = static_cast<int>(ReadU32(bytes, packet + 12));
    } else if (packet + 19 <= bytes.size() && bytes.substr(packet, 8) == "OpusHead") {
        isOpus = true;
        channelCount = static_cast<uint8_t>(bytes[packet + 9]);
        // Samples the decoder discards at the start; they are included in the page positions and
        // are taken off the length below.
        preSkip = ReadU16(bytes, packet + 10);
        // Opus positions always count at 48 kHz.
        sampleRate = 48000;
    } else {
        Log::Error("Audio: [%s] Ogg stream is neither Vorbis nor Opus; no clip", where.c_str());
        return false;
    }
    if (channelCount == 0 || sampleRate <= 0) {
        Log::Error("Audio: [%s] Ogg stream names no channels or rate; no clip", where.c_str());
        return false;
    }
    // The last page's position is the stream's length in samples; without it the length stays unknown.
    const size_t last = bytes.rfind("OggS");
    // A match at 0 is the first page itself, which holds only the header packet, so a later page
    // is required. The position takes bytes 6 to 13 of the page.
    if (last != std::string_view::npos && last > 0 && last + 14 <= bytes.size()) {
        const uint64_t position = ReadU64(bytes, last + 6);
        // All ones marks a page on which no packet ends. The comparison also keeps the unsigned
        // subtraction below from wrapping.
        if (position != UINT64_MAX && position > preSkip) {
            // An Opus position of 480312 with a skip of 312 leaves 480000 samples, 10 seconds at
            // 48 kHz.
            sampleCount = static_cast<long long>(position - (isOpus ? preSkip : 0));
            seconds = static_cast<float>(static_cast<double>(sampleCount) / sampleRate);
        }
    }
    // An unknown length is no failure: the clip loads with length and samples at 0.
    return true;
}
