#pragma once
// AudioSource: a player with one clip, a volume and a loop flag, on a scene object. Play starts
// the clip from the beginning (stopping what this player played before); the sound stops when
// the player is stopped, disabled or destroyed. Sounds go to the installed AudioBackend.
// Main thread only; playing without a clip does nothing.
//
// Template:
//   {"type": "AudioSource", "clip": "Audio/Clip/Bgm", "volume": 0.8, "loop": true,
//    "playOnAwake": false}
#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

#include <memory>

struct AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume; }
    // Takes effect at once on a sound that is playing.
    void SetVolume(float v);

    const char* TypeName() const override { return "AudioSource"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float volume = 1;
    AudioVoice voice;
};
