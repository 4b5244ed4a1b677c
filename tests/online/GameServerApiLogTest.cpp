// The log helpers of GameServerApi: trimming, masking, header summaries and JSON sanitizing.
#include "online/GameServerApi.h"

#include <gtest/gtest.h>

using Kelto::GameServerApi;

namespace {

TEST(GameServerApiLogTest, TrimForLogCutsAtTheLimit) {
    // Up to 1200 characters pass unchanged; longer values are cut and marked.
    EXPECT_EQ(GameServerApi::TrimForLog(""), "");
    std::string exact(1200, 'a');
    EXPECT_EQ(GameServerApi::TrimForLog(exact), exact);
    EXPECT_EQ(GameServerApi::TrimForLog(exact + "b"), exact + "...<truncated>");
    // Characters, not bytes: a multi-byte character is never split.
    std::string wide;
    for (int i = 0; i < 1201; ++i) wide += "é";
    std::string trimmed = GameServerApi::TrimForLog(wide);
    EXPECT_EQ(trimmed, wide.substr(0, 2400) + "...<truncated>");
}

TEST(GameServerApiLogTest, MaskMiddleKeepsAPrefixAndTheLength) {
    // Empty, negative keep, keep at or past the length, and the usual case.
    struct Case {
        std::string value;
        int keep;
        std::string expected;
    };
    const Case cases[] = {
        {"", 4, "<empty>"},
        {"abcdef", -3, "...(6)"},
        {"abcdef", 6, "abcdef"},
        {"abcdef", 10, "abcdef"},
        {"abcdefghijkl", 8, "abcdefgh...(12)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameServerApi::MaskMiddle(c.value, c.keep), c.expected) << c.value;
    }
}

TEST(GameServerApiLogTest, HeaderSummaryRedactsCredentials) {
    // Authorization is redacted whatever its case, X-Sign keeps 6 characters, empty values
    // show as <empty>, others pass.
    EXPECT_EQ(GameServerApi::SummarizeHeaders({}), "{}");
    Kelto::NetworkRequest::HeaderList headers = {
        {"X-App-Id", "app"},
        {"x-sign", "0123456789abcdef0123456789abcdef"},
        {"authorization", "Bearer secret-token"},
        {"X-Empty", ""},
    };
    EXPECT_EQ(GameServerApi::SummarizeHeaders(headers),
              "{X-App-Id=app, x-sign=012345...(32), authorization=Bearer <redacted>, "
              "X-Empty=<empty>}");
}

TEST(GameServerApiLogTest, SanitizeJsonMasksSecretsAtAnyDepth) {
    // Token, id token and nonce values are masked in objects and arrays, null ones become
    // <empty>, non-string values are masked by their JSON text; other keys stay, in order.
    EXPECT_EQ(GameServerApi::SanitizeJson(""), "<empty>");
    std::string raw =
        R"({"z":1,"data":{"Token":"abcdefghijklmnop","list":[{"id_token":"0123456789"}]},)"
        R"("NONCE":null,"token":12345678901,"name":"x"})";
    EXPECT_EQ(
        GameServerApi::SanitizeJson(raw),
        R"J({"z":1,"data":{"Token":"abcdefgh...(16)","list":[{"id_token":"01234567...(10)"}]},)J"
        R"J("NONCE":"<empty>","token":"12345678...(11)","name":"x"})J");
}

TEST(GameServerApiLogTest, SanitizeJsonMasksSecretsInTextThatDoesNotParse) {
    // A body cut short inside a token still does not show the token.
    std::string raw = R"({"code":0,"data":{"token":"abcdefghijklmnopqrstuvwxyz)";
    std::string out = GameServerApi::SanitizeJson(raw);
    EXPECT_EQ(out, R"J({"code":0,"data":{"token":"abcdefgh...(26))J");
    EXPECT_EQ(GameServerApi::SanitizeJson("<html>"), "<html>");
}

TEST(GameServerApiLogTest, EscapeDataStringLeavesOnlyUnreservedCharacters) {
    // RFC 3986 unreserved characters pass; everything else is percent-encoded as UTF-8.
    EXPECT_EQ(GameServerApi::EscapeDataString("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(GameServerApi::EscapeDataString("a b+c/d?e=f&g#ü"),
              "a%20b%2Bc%2Fd%3Fe%3Df%26g%23%C3%BC");
}

}  // namespace
