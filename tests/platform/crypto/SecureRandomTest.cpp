// The cryptographic random source.
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SecureRandomTest, GivesTheAskedLengthAndDoesNotRepeat) {
    // Lengths are exact; 100 draws of 16 bytes are all different.
    EXPECT_EQ(SecureRandom::Bytes(0).size(), 0u);
    EXPECT_EQ(SecureRandom::Bytes(33).size(), 33u);
    std::string hex = SecureRandom::Hex(4);
    EXPECT_EQ(hex.size(), 8u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(SecureRandom::Bytes(16));
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
