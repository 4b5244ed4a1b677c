#pragma once
// Digest: message digests the online layer signs requests and fingerprints documents with.
// Stateless, any thread. OpenSSL failures here mean a broken installation and abort.
#include <string>
#include <string_view>

class Digest {
public:
    // MD5 of the bytes of `content` as 32 lowercase hexadecimal digits.
    static std::string Md5Hex(std::string_view content);
};
