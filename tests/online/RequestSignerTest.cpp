// Request signatures: MD5 hex and the joined signing text.
#include "online/RequestSigner.h"

#include <gtest/gtest.h>

using Kelto::RequestSigner;

namespace {

TEST(RequestSignerTest, Md5IsLowercaseHexOfTheUtf8Bytes) {
    // Known digests, including an empty text and a non-ASCII one.
    EXPECT_EQ(RequestSigner::ComputeMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(RequestSigner::ComputeMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(RequestSigner::ComputeMd5("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(RequestSignerTest, SignJoinsIdTimestampAndSecretWithNothingBetween) {
    // The signature is MD5(appId + timestamp + secret); missing parts count as empty.
    EXPECT_EQ(RequestSigner::BuildSign("app", "1700000000", "secret"),
              RequestSigner::ComputeMd5("app1700000000secret"));
    EXPECT_EQ(RequestSigner::BuildSign("", "", ""), RequestSigner::ComputeMd5(""));
    EXPECT_NE(RequestSigner::BuildSign("app", "1700000000", "secret"),
              RequestSigner::BuildSign("app", "1700000001", "secret"));
}

}  // namespace
