/*
 * Drives one clip through the current AudioBackend and remembers the voice of its latest play.
 * Play replaces that voice, Stop empties it, and the other calls reach the sound through it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"

#include <algorithm>

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice = AudioBackend::Current().Play(*clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice.Valid()) AudioBackend::Current().Stop(voice);
    // Emptying the voice makes a repeated Stop do nothing, as when OnDestroy follows OnDisable.
    voice = {};
}

bool AudioSource::IsPlaying() const {
    return voice.Valid() && AudioBackend::Current().IsPlaying(voice);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    // The volume is stored even with no voice, so the next Play starts with it.
    if (voice.Valid()) AudioBackend::Current().SetVolume(voice, volume);
}

void AudioSource::Load(TemplateFields& fields) {
    volume = std::clamp(fields.Float("volume", volume), 0.0f, 1.0f);
    loop = fields.Bool("loop", loop);
    playOnAwake = fields.Bool("playOnAwake", playOnAwake);
    const std::string path = fields.String("clip", "");
    if (!path.empty()) {
        clip = Resources::LoadAudioClip(path);
        // The clip stays null after this error, so a later Play is silent.
        if (!clip) Log::Error("Template: {}: sound {} not found", fields.Context(), path);
    }
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}
