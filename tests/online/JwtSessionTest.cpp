// The session: expiry rules, persistence and the protection of the token at rest.
#include "online/JwtSession.h"

#include "online/AuthResponseData.h"
#include "platform/crypto/ProtectedStore.h"
#include "platform/storage/Prefs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <sstream>

using Kelto::AuthResponseData;
using Kelto::JwtSession;

namespace {

class JwtSessionTest : public EngineFixture {
protected:
    int64_t Now() { return JwtSession::NowSeconds(); }
    JwtSession WithExpiry(int64_t fromNow) {
        JwtSession s;
        s.Token = "t";
        s.ExpiresAt = Now() + fromNow;
        return s;
    }
};

TEST_F(JwtSessionTest, UpdateFromAuthPrefersAbsoluteExpiry) {
    // expires_at 0 takes now + expires_in; a positive expires_at wins over expires_in.
    JwtSession s;
    AuthResponseData relative{"tok", "u", "Name", 0, 7200, false};
    s.UpdateFromAuth(&relative);
    EXPECT_EQ(s.Token, "tok");
    EXPECT_EQ(s.UserId, "u");
    EXPECT_EQ(s.DisplayName, "Name");
    EXPECT_EQ(s.ExpiresAt, Now() + 7200);
    AuthResponseData absolute{"tok2", "u2", "", 1900000000, 7200, false};
    s.UpdateFromAuth(&absolute);
    EXPECT_EQ(s.ExpiresAt, 1900000000);
    s.UpdateFromAuth(nullptr);
    EXPECT_EQ(s.Token, "tok2");
}

TEST_F(JwtSessionTest, ValidityAndRefreshWindow) {
    // Valid strictly before expiry; refresh needed when at most the window remains.
    struct Case {
        int64_t fromNow;
        bool valid;
        bool refresh3600;
    };
    const Case cases[] = {{3601, true, false},
                          {3600, true, true},
                          {1, true, true},
                          {0, false, true},
                          {-5, false, true}};
    for (const Case& c : cases) {
        JwtSession s = WithExpiry(c.fromNow);
        EXPECT_EQ(s.HasValidToken(), c.valid) << c.fromNow;
        EXPECT_EQ(s.ShouldRefreshToken(3600), c.refresh3600) << c.fromNow;
    }
    JwtSession empty;
    empty.ExpiresAt = Now() + 99999;
    EXPECT_FALSE(empty.HasValidToken());
    EXPECT_TRUE(empty.ShouldRefreshToken(0));
}

TEST_F(JwtSessionTest, UnparsableExpiryLoadsAsZero) {
    // "abc" (and other junk) in storage gives expiry 0: not valid.
    for (const char* junk : {"abc", "", "12x", "99999999999999999999999"}) {
        ASSERT_TRUE(Prefs::SetString(JwtSession::ExpiresAtKey, junk));
        ASSERT_TRUE(Prefs::SetString(JwtSession::TokenKey, "plain"));
        JwtSession s = JwtSession::Load();
        EXPECT_EQ(s.ExpiresAt, 0) << junk;
        EXPECT_FALSE(s.HasValidToken());
    }
}

TEST_F(JwtSessionTest, SaveLoadAndClear) {
    // All four fields survive a relaunch; Clear empties memory only until saved.
    JwtSession s = WithExpiry(500);
    s.Token = "eyJhbGciOi.session-token.value";
    s.UserId = "user-7";
    s.DisplayName = "Seven";
    ASSERT_TRUE(s.Save());
    Relaunch();
    JwtSession back = JwtSession::Load();
    EXPECT_EQ(back.Token, s.Token);
    EXPECT_EQ(back.UserId, "user-7");
    EXPECT_EQ(back.DisplayName, "Seven");
    EXPECT_EQ(back.ExpiresAt, s.ExpiresAt);
    back.Clear();
    EXPECT_TRUE(back.Token.empty());
    EXPECT_EQ(back.ExpiresAt, 0);
    EXPECT_EQ(JwtSession::Load().Token, s.Token) << "Clear alone does not write";
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(Prefs::GetString(JwtSession::ExpiresAtKey), "0");
    EXPECT_TRUE(JwtSession::Load().Token.empty());
}

TEST_F(JwtSessionTest, PlainTokenFromAnOlderBuildIsStillRead) {
    // A token stored in the clear is read as it is and sealed from then on.
    ASSERT_TRUE(Prefs::SetString(JwtSession::TokenKey, "legacy-plain-token"));
    EXPECT_EQ(JwtSession::Load().Token, "legacy-plain-token");
    EXPECT_NE(Prefs::GetString(JwtSession::TokenKey), "legacy-plain-token");
    EXPECT_EQ(JwtSession::Load().Token, "legacy-plain-token");
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(JwtSessionTest, TokenFileOnDiskDoesNotHoldTheTokenInTheClear) {
    // Every file the store leaves on disk is free of the token; it reads back after a reopen;
    // the key file is readable by the user only.
    TempDir dir;
    ProtectedStore::Reset();
    ASSERT_NE(Prefs::Open(dir.File("profile.db")), PrefsOpenResult::Failed);
    const std::string token = "dev_7f3a9c1e5b2d4f6a8c0e1b3d5f7a9c2e4b6d8f0a1c3e5b7d";
    JwtSession s = WithExpiry(7200);
    s.Token = token;
    s.UserId = "alice";
    ASSERT_TRUE(s.Save());
    Prefs::Close();

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++files;
        std::string bytes = ReadAll(entry.path());
        EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(token.substr(0, 24)), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 2);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("protected.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ProtectedStore::Reset();
    ASSERT_NE(Prefs::Open(dir.File("profile.db")), PrefsOpenResult::Failed);
    EXPECT_EQ(JwtSession::Load().Token, token);
    Prefs::Close();
    ProtectedStore::Reset();
}

}  // namespace
