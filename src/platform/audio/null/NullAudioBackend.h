#pragma once
// NullAudioBackend: plays nothing, but keeps time like a real device: a sound counts as playing
// for the length of its WAV file (one second when that cannot be read) of the running engine's
// real time, and a looping one until stopped. The latest plays are recorded so tests can see
// what would have been heard; older ones are let go, or a long session without a sound device
// would keep every sound it ever played. Main thread only.
#include "platform/audio/AudioBackend.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip;  // resource path
        float volume;
        bool loop;
    };

    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume) override;
    const char* Name() const override { return "null"; }

    static constexpr size_t kKeptPlays = 1024;
    // The latest plays, oldest first; at most kKeptPlays.
    const std::deque<PlayRecord>& Plays() const { return plays; }
    float VolumeOf(AudioVoice voice) const;

private:
    struct Voice {
        uint64_t serial;
        double start;
        double length;
        bool loop;
        bool stopped;
        float volume;
    };
    static double Now();
    const Voice* Find(AudioVoice voice) const;

    std::vector<Voice> voices;
    std::deque<PlayRecord> plays;
    // Each file's length, read once: effects play many times a level.
    std::unordered_map<std::string, double> lengths;
    uint64_t nextSerial = 1;
};
