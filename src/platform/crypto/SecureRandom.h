#pragma once
// SecureRandom: bytes from the operating system's cryptographic random source, for nonces,
// request ids and encryption keys. Never the game's seeded Random. Any thread.
// A source that cannot deliver aborts: running on without real randomness would be unsafe.
#include <cstddef>
#include <string>

class SecureRandom {
public:
    static std::string Bytes(std::size_t count);
    // `count` random bytes written as 2 * count lowercase hexadecimal digits.
    static std::string Hex(std::size_t count);
};
