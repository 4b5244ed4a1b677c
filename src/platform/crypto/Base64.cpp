/*
 * Wraps OpenSSL's block encoder and decoder, sizing the buffers beforehand and trimming them to
 * the real length afterwards. Decode checks the text's shape itself before OpenSSL sees it.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Four characters for each started group of three bytes, plus one for the terminating NUL that
    // EVP_EncodeBlock writes: 4 bytes need 8 + 1 = 9. The resize below drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.empty()) return std::string();
    // EVP_DecodeBlock accepts stray characters and counts padding as output, so the shape is
    // checked here and the padding subtracted afterwards.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Padding may stand only in the last two places: in 8 characters, index 5 is rejected
            // (7 < 8) and index 6 passes.
            if (i + 2 < text.size()) return std::nullopt;
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;
        }
    }
    std::string out(text.size() / 4 * 3, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) < padding) return std::nullopt;
    // "TQ==" decodes to 3 bytes with 2 of padding, which leaves 1.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}
