#pragma once
// AudioClipItem: the small record behind each game sound: which sound file to play and at what
// volume. A resource such as "Audio/CommonClick" is a JSON file
//   {"audioClip": "Audio/Clip/CommonClick", "volume": 0.8}
// where "audioClip" is the path of a WAV or OGG sound and "volume" (0..1) defaults to 1.
// Main thread only (it reads through the current engine's resources).
#include <memory>
#include <optional>
#include <string_view>

struct AudioClip;

struct AudioClipItem {
    std::shared_ptr<AudioClip> audioClip;
    float volume = 1;

    // nullopt with one error when the record or its sound is missing or malformed.
    static std::optional<AudioClipItem> Load(std::string_view path);
};
