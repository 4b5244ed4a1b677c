/*
 * Measures and writes WAV files. The duration comes from the chunk headers alone, as data size
 * divided by byte rate, so no samples are read. Numbers are assembled and split byte by byte,
 * lowest first as WAV stores them, whatever the machine's own byte order.
 */
#include "platform/audio/AudioFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {
uint32_t U32(const unsigned char* p) {
    // The top byte is widened before its shift, since a value of 128 or more shifted by 24 would
    // not fit a signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
}  // namespace

std::optional<double> WavDurationSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return std::nullopt;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
        const uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            if (U16(fmt) != 1) return std::nullopt;  // PCM only
            byteRate = U32(fmt + 8);
            // Skips what is left of the chunk after the 16 bytes read, plus the pad byte that
            // follows an odd size: 18 skips 2, and 17 skips 1 + 1.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A "data" chunk that comes before "fmt " has no rate to divide by. With one, 44100
            // bytes at 88200 bytes per second give 0.5.
            if (byteRate == 0) return std::nullopt;
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

bool WriteWavMono16(const std::string& file, const std::vector<int16_t>& samples, int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        const char b[2] = {char(v), char(v >> 8)};
        out.write(b, 2);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 100 samples are 200 data bytes, so 236 is
    // written for a 244-byte file.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from one
    // 16-bit channel and must change together.
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}
