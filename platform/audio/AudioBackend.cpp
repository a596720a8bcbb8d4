/*
 * Falls back to a base-class instance whose empty methods make silence, so callers need no null
 * check.
 */
#include "platform/audio/AudioBackend.h"

namespace {

AudioBackend silent;
AudioBackend* current = nullptr;

}  // namespace

AudioBackend& AudioBackend::Current() { return current ? *current : silent; }
void AudioBackend::Set(AudioBackend* backend) { current = backend; }
