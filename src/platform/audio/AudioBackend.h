#pragma once
// AudioBackend: where AudioSource players send their sounds. One backend is installed for the
// whole process: the null one (the default; tests and headless runs) or the SDL_mixer one that
// the desktop executable installs. A voice names one playback; it stops being "playing" when
// the sound ends, is stopped, or its channel is taken over, so a stale voice is harmless.
// Main thread only. A sound that cannot be loaded or played logs one error and gives no voice.
#include <cstdint>
#include <memory>

struct AudioClip;

struct AudioVoice {
    int channel = -1;
    uint64_t serial = 0;
    bool Valid() const { return channel >= 0; }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` at `volume` (0..1), looping until stopped when `loop`.
    virtual AudioVoice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual const char* Name() const = 0;

    static AudioBackend& Current();
    // Replaces the installed backend; null puts the null backend back.
    static void Install(std::unique_ptr<AudioBackend> backend);
};
