/*
 * Converts between UTF-8 bytes and code points. Next does all the decoding, and Decode and Length
 * loop over it, so they agree on how malformed input is counted; Encode loops over Append.
 */
#include "platform/ui/Utf8.h"

// `at` must be below s.size(). Each call moves it by at least one byte, so loops over a string
// end.
char32_t Utf8::Next(std::string_view s, size_t& at) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(at);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++at;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++at;
        return 0xFFFD;
    }
    // The last byte needed is at + extra. A two-byte lead at the end of the string fails here
    // before anything past it is read.
    if (at + extra >= s.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(at + i);
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded by itself:
        // C3 41 gives U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    at += extra + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example 0xE9 becomes C3 A9: the top bits 3 go in the lead byte, the low six bits
        // 0x29 in the next.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<char32_t> Utf8::Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t at = 0; at < s.size();) out.push_back(Next(s, at));
    return out;
}

std::string Utf8::Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

size_t Utf8::Length(std::string_view s) {
    size_t n = 0;
    for (size_t at = 0; at < s.size(); ++n) Next(s, at);
    return n;
}

// The gap between 0xFF60 and 0xFFE0 leaves out the half-width forms.
bool Utf8::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}
