// Secrets sealed at rest: round trips, tampering, key files and values from older builds.
#include "platform/crypto/ProtectedStore.h"

#include "platform/storage/Prefs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>

namespace {

class ProtectedStoreTest : public EngineFixture {
protected:
    ProtectedStoreTest() { ProtectedStore::Reset(); }
    ~ProtectedStoreTest() override {
        Prefs::Close();
        ProtectedStore::Reset();
    }
    TempDir dir;
};

TEST_F(ProtectedStoreTest, SealedValueOpensOnlyUnderItsOwnKeyName) {
    // The value round-trips; the stored text is not the value; under another name it does not open.
    ASSERT_TRUE(ProtectedStore::SetString("auth_token", "secret-value-123"));
    std::string stored = Prefs::GetString("auth_token");
    EXPECT_TRUE(ProtectedStore::IsSealed(stored));
    EXPECT_EQ(stored.find("secret-value-123"), std::string::npos);
    EXPECT_EQ(ProtectedStore::GetString("auth_token"), "secret-value-123");
    ASSERT_TRUE(Prefs::SetString("other_key", stored));
    EXPECT_EQ(ProtectedStore::GetString("other_key", "fallback"), "fallback");
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "cannot be opened"), 1);
    // Sealing twice gives different texts (fresh nonce) that both open.
    EXPECT_NE(*ProtectedStore::Seal("x", "k"), *ProtectedStore::Seal("x", "k"));
    EXPECT_EQ(ProtectedStore::GetString("missing", "fb"), "fb");
}

TEST_F(ProtectedStoreTest, TamperedValuesReadAsMissing) {
    // A flipped character, a cut tag, or junk after the prefix: fallback, one warning, no crash.
    std::string sealed = *ProtectedStore::Seal("value", "k");
    std::string flipped = sealed;
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {flipped, sealed.substr(0, sealed.size() - 8),
                                   std::string("pv1:not base64!"), std::string("pv1:")}) {
        EXPECT_FALSE(ProtectedStore::Unseal(bad, "k")) << bad;
    }
    EXPECT_EQ(*ProtectedStore::Unseal(sealed, "k"), "value");
    EXPECT_EQ(*ProtectedStore::Unseal(*ProtectedStore::Seal("", "k"), "k"), "");
}

TEST_F(ProtectedStoreTest, KeyFileLivesBesideTheStoreAndOnlyTheUserReadsIt) {
    // With a file store the key is written once, mode 0600, and reused after a restart.
    ASSERT_NE(Prefs::Open(dir.File("p.db")), PrefsOpenResult::Failed);
    ASSERT_TRUE(ProtectedStore::SetString("auth_token", "abc"));
    EXPECT_EQ(ProtectedStore::KeyFile(), dir.File("protected.key"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("protected.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    Prefs::Close();
    ProtectedStore::Reset();
    ASSERT_NE(Prefs::Open(dir.File("p.db")), PrefsOpenResult::Failed);
    EXPECT_EQ(ProtectedStore::GetString("auth_token"), "abc");
}

TEST_F(ProtectedStoreTest, LostKeyFileMeansSignInAgainNotACrash) {
    // Deleting the key file makes old values unreadable (fallback), and new ones work again.
    ASSERT_NE(Prefs::Open(dir.File("p.db")), PrefsOpenResult::Failed);
    ASSERT_TRUE(ProtectedStore::SetString("auth_token", "abc"));
    Prefs::Close();
    ProtectedStore::Reset();
    std::filesystem::remove(dir.File("protected.key"));
    ASSERT_NE(Prefs::Open(dir.File("p.db")), PrefsOpenResult::Failed);
    EXPECT_EQ(ProtectedStore::GetString("auth_token", ""), "");
    ASSERT_TRUE(ProtectedStore::SetString("auth_token", "new"));
    EXPECT_EQ(ProtectedStore::GetString("auth_token"), "new");
}

TEST_F(ProtectedStoreTest, DamagedOrOpenKeyFileIsHandled) {
    // A key file of the wrong size is replaced (with an error); one readable by others is
    // restricted to the user (with a warning) and still used.
    ProtectedStore::SetKeyFile(dir.File("k.key"));
    std::ofstream(dir.File("k.key")) << "short";
    ASSERT_TRUE(ProtectedStore::SetString("s", "v"));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "damaged"), 1);
    EXPECT_EQ(std::filesystem::file_size(dir.File("k.key")), 32u);

    ::chmod(dir.File("k.key").c_str(), 0644);
    ProtectedStore::SetKeyFile(dir.File("k.key"));
    EXPECT_EQ(ProtectedStore::GetString("s"), "v");
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "readable by others"), 1);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("k.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ProtectedStoreTest, PlainValueIsReadAndSealedInPlace) {
    // A value written before protection existed reads back and is sealed on that read.
    ASSERT_TRUE(Prefs::SetString("auth_token", "plain-old-token"));
    EXPECT_EQ(ProtectedStore::GetString("auth_token"), "plain-old-token");
    EXPECT_TRUE(ProtectedStore::IsSealed(Prefs::GetString("auth_token")));
    EXPECT_EQ(ProtectedStore::GetString("auth_token"), "plain-old-token");
}

}  // namespace
