// MD5 hex digests against published test vectors.
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

namespace {

TEST(DigestTest, Md5MatchesRfc1321Vectors) {
    // The RFC 1321 suite, lowercase hex.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(Digest::Md5Hex(input), digest) << input;
    // Embedded zero bytes count.
    EXPECT_NE(Digest::Md5Hex(std::string("a\0b", 3)), Digest::Md5Hex("ab"));
}

}  // namespace
