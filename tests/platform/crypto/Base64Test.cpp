// Base64 encoding and strict decoding.
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, RoundTripsRfc4648Vectors) {
    // Each length of padding, and arbitrary bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\x10", 3), "AP8Q"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, plain) << encoded;
    }
}

TEST(Base64Test, RejectsMalformedText) {
    // Bad length, characters outside the alphabet, padding in the middle, too much padding.
    for (const char* bad : {"Zg=", "Zm9v!A==", "Zg==Zg==", "Z===", "Zm 9v", "===="}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

}  // namespace
