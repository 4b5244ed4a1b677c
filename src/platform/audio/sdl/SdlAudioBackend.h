#pragma once
// SdlAudioBackend: plays sounds through SDL_mixer, each voice on a mixer channel (channels are
// added when all are busy). Open() tries the machine's sound device first; on a machine
// without one it falls back to SDL's "dummy" driver, so the game runs on, silently.
// Sounds are decoded once per file and kept until the backend dies. Main thread only.
#include "platform/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False (one error) only when not even the dummy driver opens.
    [[nodiscard]] bool Open();
    // The SDL audio driver in use ("pulseaudio", "dummy", "disk"...), empty before Open.
    const std::string& DriverName() const { return driver; }

    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume) override;
    const char* Name() const override { return "sdl"; }

private:
    bool TryOpen();
    Mix_Chunk* Chunk(const AudioClip& clip);
    void Close();

    bool open = false;
    std::string driver;
    std::map<std::string, Mix_Chunk*> chunks;
    std::vector<uint64_t> channelSerials;
    uint64_t nextSerial = 1;
};
