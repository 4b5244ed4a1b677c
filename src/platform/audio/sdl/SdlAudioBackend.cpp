/*
 * Plays clips through SDL_mixer, one channel per sound. Until Open succeeds, Play gives empty
 * voices. Play loads each file once, takes an idle channel and stamps it with a fresh serial,
 * which the other calls compare before they touch that channel. Close releases the chunks and the
 * device, and the destructor runs it.
 */
#include "platform/audio/sdl/SdlAudioBackend.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

namespace {
constexpr int kInitialChannels = 16;
int ToMixVolume(float v) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; fractions are cut off.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

void SdlAudioBackend::Close() {
    if (!open) return;
    // Channels are halted before the chunks are freed, because a playing channel still reads its
    // chunk. The chunks go before the mixer that loaded them is closed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool SdlAudioBackend::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init above, so a failed attempt leaves nothing held and Open can try again
        // with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool SdlAudioBackend::Open() {
    if (open) return true;
    if (!TryOpen()) {
        Log::Warning("SdlAudioBackend: no sound device ({}); playing silently", SDL_GetError());
        // SDL only uses the dummy driver when asked for it by name.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen()) {
            Log::Error("SdlAudioBackend: cannot open even the dummy audio driver: {}",
                       Mix_GetError());
            return false;
        }
    }
    open = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
    Mix_AllocateChannels(kInitialChannels);
    channelSerials.assign(kInitialChannels, 0);
    Log::Info("SdlAudioBackend: audio driver {}", driver);
    return true;
}

// The cache owns the chunk until Close; callers only borrow the pointer.
Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    if (auto it = chunks.find(clip.file); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk) {
        Log::Error("SdlAudioBackend: cannot load {}: {}", clip.file, Mix_GetError());
        return nullptr;  // not cached: a fixed file is picked up next time
    }
    chunks.emplace(clip.file, chunk);
    return chunk;
}

AudioVoice SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open) return {};
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return {};
    int channel = -1;
    for (int c = 0; c < static_cast<int>(channelSerials.size()); ++c) {
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    }
    if (channel < 0) {
        // With all 16 channels busy, the new sound takes channel 16 and the total grows to 32. The
        // serial list grows with it, so both keep the same indices.
        channel = static_cast<int>(channelSerials.size());
        Mix_AllocateChannels(channel * 2);
        channelSerials.resize(channel * 2, 0);
    }
    // A channel keeps the volume of its previous sound, so the new one is set before playback
    // starts.
    Mix_Volume(channel, ToMixVolume(volume));
    // A loop count of -1 repeats until halted; 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("SdlAudioBackend: cannot play {}: {}", clip.path, Mix_GetError());
        return {};
    }
    const uint64_t serial = nextSerial++;
    // Stamped only after the start succeeded; from here on, older voices of this channel stop
    // matching.
    channelSerials[channel] = serial;
    return {channel, serial};
}

void SdlAudioBackend::Stop(AudioVoice voice) {
    if (open && IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

bool SdlAudioBackend::IsPlaying(AudioVoice voice) const {
    if (!open || voice.channel < 0 || voice.channel >= static_cast<int>(channelSerials.size())) {
        return false;
    }
    // Both tests are needed: the serial rules out a channel taken over by a newer sound, and
    // Mix_Playing rules out one whose sound has ended.
    return channelSerials[voice.channel] == voice.serial && Mix_Playing(voice.channel);
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume) {
    // Without this check a stale voice would change the volume of whichever sound now uses the
    // channel.
    if (IsPlaying(voice)) Mix_Volume(voice.channel, ToMixVolume(volume));
}
