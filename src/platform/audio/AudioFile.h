#pragma once
// AudioFile: what the engine needs to know about a sound file without playing it.
// Any thread; reads the file each call.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Length in seconds of a PCM WAV file; nullopt when the file is missing or not a PCM WAV.
std::optional<double> WavDurationSeconds(const std::string& file);

// Writes 16-bit mono PCM samples as a WAV file; false when the file cannot be written.
[[nodiscard]] bool WriteWavMono16(const std::string& file, const std::vector<int16_t>& samples,
                                  int sampleRate);
