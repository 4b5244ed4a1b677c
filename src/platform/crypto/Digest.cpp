#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <cassert>
#include <cstdlib>

std::string Digest::Md5Hex(std::string_view content) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(content.data(), content.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        // MD5 is part of OpenSSL's default provider; without it nothing can be signed.
        std::abort();
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0f]);
    }
    return out;
}
