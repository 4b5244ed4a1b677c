/*
 * Bytes come straight from OpenSSL's RAND_bytes and the hexadecimal form is built on top of them,
 * so a failing generator ends the process in either case.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <cstdlib>

std::string SecureRandom::Bytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 &&
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        std::abort();
    }
    return out;
}

std::string SecureRandom::Hex(std::size_t count) {
    static const char* hex = "0123456789abcdef";
    std::string bytes = Bytes(count);
    std::string out;
    out.reserve(count * 2);
    for (unsigned char b : bytes) {
        // High nibble first: byte 0x3f becomes "3f".
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 0x0f]);
    }
    return out;
}
