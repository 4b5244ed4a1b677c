/*
 * Imitates playback with a clock alone: Play notes a start time and a length, and IsPlaying
 * compares them with Now, so nothing has to run when a sound ends. Voices sit in slots indexed by
 * channel, and the serial tells whether a slot still belongs to the voice being asked about.
 */
#include "platform/audio/null/NullAudioBackend.h"

#include "platform/audio/AudioFile.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"

double NullAudioBackend::Now() {
    return Engine::HasCurrent() ? Time::UnscaledNow() : 0.0;
}

AudioVoice NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (plays.size() == kKeptPlays) plays.pop_front();
    plays.push_back({clip.path, volume, loop});
    auto [known, isNew] = lengths.try_emplace(clip.file, 1.0);
    // The file is read only when its entry is new. An unreadable one keeps the one-second length
    // too and is not tried again.
    if (isNew) known->second = WavDurationSeconds(clip.file).value_or(1.0);
    const double length = known->second;
    // Reuse a finished voice's slot so a long session does not grow the list without bound.
    int channel = -1;
    for (size_t i = 0; i < voices.size(); ++i) {
        if (!IsPlaying({static_cast<int>(i), voices[i].serial})) {
            channel = static_cast<int>(i);
            break;
        }
    }
    if (channel < 0) {
        channel = static_cast<int>(voices.size());
        voices.emplace_back();
    }
    const uint64_t serial = nextSerial++;
    // The new serial replaces the old one, so voices handed out earlier for this slot no longer
    // match.
    voices[channel] = {serial, Now(), length, loop, false, volume};
    return {channel, serial};
}

// Null for an empty voice or one whose slot was reused: after serial 5 takes slot 0 from serial 1,
// {0, 1} finds nothing.
const NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoice voice) const {
    if (voice.channel < 0 || voice.channel >= static_cast<int>(voices.size())) return nullptr;
    const Voice& v = voices[voice.channel];
    return v.serial == voice.serial ? &v : nullptr;
}

void NullAudioBackend::Stop(AudioVoice voice) {
    if (Voice* v = const_cast<Voice*>(Find(voice))) v->stopped = true;
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const {
    const Voice* v = Find(voice);
    if (!v || v->stopped) return false;
    const double now = Now();
    // A clock that went backwards means a new engine: whatever played before is over.
    if (now < v->start) return false;
    // The end is exclusive: a sound of 1.5 seconds started at 10 still plays at 11.4 and is over
    // at 11.5.
    return v->loop || now - v->start < v->length;
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = const_cast<Voice*>(Find(voice))) v->volume = volume;
}

// Still answers for a voice that has ended or was stopped, until its slot is reused; then it gives
// 0.
float NullAudioBackend::VolumeOf(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}
