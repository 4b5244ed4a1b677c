/*
 * Keeps the installed backend in one slot, filled on first use, that Current dereferences
 * unchecked.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/null/NullAudioBackend.h"

namespace {
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
    return *Slot();
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    // Assigning destroys the previous backend, so a reference obtained earlier from Current
    // dangles afterwards.
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}
