#pragma once
// AudioManager: the game's one place for sound. A persistent looping music player, a pool of
// effect players that only grows (one "AudioClipSource" object per player, kept for the whole
// run), and vibration, each obeying its profile setting (music, sound, vibration).
// Each sound is the AudioClipItem resource "Audio/<AudioType name>"; a missing one logs an error
// and plays nothing. Static; main thread only; Reset() puts it back to a fresh launch.
#include "common/GameEnums.h"
#include "platform/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

class AudioSource;
class GameObject;

class AudioManager {
public:
    // Keeps the first object given as the music object; its player loops the music.
    static void SetBgmAudioSource(GameObject* object);
    static std::string GetAudioPath(AudioType type);

    static void PlayBgm();
    static void StopBgm();
    static void SetBgmCurVolum(float volume);
    static float GetBgmCurVolume();
    static float GetBgmOriginVolume();

    static void PlayClip(AudioType type);
    // Milliseconds and strength, when vibration is switched on.
    static void PlayVibration(int64_t milliseconds, int32_t strength);

    // The music object and the effect players made so far (creation order).
    static GameObject* sObj();
    static AudioSource* bgmAudioSource();
    static std::vector<AudioSource*> clipSources();
    static void Reset();
};
