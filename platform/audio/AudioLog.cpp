/*
 * Holds the list in a function-local static, built at its first use, and registers with RunReset
 * at load time to have it cleared.
 */
#include "platform/audio/AudioLog.h"

#include "platform/core/RunReset.h"

namespace {

std::vector<AudioPlayed>& Played() {
    static std::vector<AudioPlayed> played;
    return played;
}

const bool reset = RunReset::Register([] { AudioLog::Clear(); });

}  // namespace

const std::vector<AudioPlayed>& AudioLog::Entries() { return Played(); }
void AudioLog::Add(AudioPlayed entry) { Played().push_back(std::move(entry)); }
void AudioLog::Clear() { Played().clear(); }
