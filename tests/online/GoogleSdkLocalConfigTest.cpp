// The online configuration: defaults, derived checks, decoding failures and the shipped file.
#include "online/GoogleSdkLocalConfig.h"

#include "platform/host/Host.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Kelto::GoogleSdkLocalConfig;

namespace {

class GoogleSdkLocalConfigTest : public EngineFixture {};

TEST_F(GoogleSdkLocalConfigTest, ServerConfigNeedsAddressIdAndSecret) {
    // Address and id alone are not enough; the secret completes it.
    auto partial = GoogleSdkLocalConfig::FromText(
        R"({"gameServerBaseUrl":"https://game.example","appId":"a"})");
    EXPECT_FALSE(partial.HasGameServerConfig());
    auto full = GoogleSdkLocalConfig::FromText(
        R"({"gameServerBaseUrl":"https://game.example","appId":"a","appSecret":"s"})");
    EXPECT_TRUE(full.HasGameServerConfig());
    EXPECT_FALSE(full.HasGoogleClientConfig());
    EXPECT_TRUE(
        GoogleSdkLocalConfig::FromText(R"({"googleWebClientId":"w"})").HasGoogleClientConfig());
}

TEST_F(GoogleSdkLocalConfigTest, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Only the given keys change; the rest keep their defaults.
    auto c = GoogleSdkLocalConfig::FromText(
        R"({"timeoutSeconds":12,"requireAgreementCheckbox":false,"somethingElse":[1,2]})");
    EXPECT_EQ(c.timeoutSeconds, 12);
    EXPECT_FALSE(c.requireAgreementCheckbox);
    EXPECT_EQ(c.cloudSaveDataKey, "player_data");
    EXPECT_EQ(c.editorFakeDisplayName, "Editor Player");
    EXPECT_FALSE(c.allowLoginWhenNoLegalDocument);
    EXPECT_EQ(c.googleCredentialBridgeClassName,
              "com.lumbrack.gp.googleauth.GoogleCredentialBridge");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(GoogleSdkLocalConfigTest, BadTextLogsAndFallsBackToDefaults) {
    // Not JSON, a wrong type, or a non-object: one error line and the offline defaults;
    // JSON null gives defaults quietly.
    for (const char* text : {"not json {", R"({"timeoutSeconds":"soon"})", "[1,2]"}) {
        Logs().Clear();
        auto c = GoogleSdkLocalConfig::FromText(text);
        EXPECT_FALSE(c.HasGameServerConfig());
        EXPECT_EQ(c.timeoutSeconds, 30);
        EXPECT_EQ(Logs().Count(LogLevel::Error, "GoogleSdkLocalConfig parse failed: "), 1) << text;
    }
    Logs().Clear();
    EXPECT_EQ(GoogleSdkLocalConfig::FromText("null").timeoutSeconds, 30);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(GoogleSdkLocalConfigTest, CloudSaveKeyPrefixesThePackage) {
    // "<package>.<key>"; with the default key it ends in ".player_data".
    GoogleSdkLocalConfig c;
    EXPECT_EQ(c.GetCloudSaveKey(), Host::PackageIdentifier() + ".player_data");
    c.cloudSaveDataKey = "slot2";
    EXPECT_EQ(c.GetCloudSaveKey(), Host::PackageIdentifier() + ".slot2");
}

TEST_F(GoogleSdkLocalConfigTest, ShippedFileRunsOffline) {
    // The resource shipped with the game decodes cleanly and leaves the server unset.
    auto c = GoogleSdkLocalConfig::Load();
    EXPECT_FALSE(c.HasGameServerConfig());
    EXPECT_TRUE(c.appSecret.empty());
    EXPECT_EQ(c.timeoutSeconds, 30);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST(GoogleSdkLocalConfigResources, MissingResourceGivesDefaults) {
    // A deployment without the file runs offline with every default.
    TempDir dir;
    HeadlessDriver::Options o;
    o.resourcesRoot = dir.Path();
    HeadlessDriver driver(o);
    auto c = GoogleSdkLocalConfig::Load();
    EXPECT_FALSE(c.HasGameServerConfig());
    EXPECT_EQ(c.cloudSaveDataKey, "player_data");

    std::filesystem::create_directories(dir.Path() + "/Config");
    std::ofstream(dir.Path() + "/Config/GoogleSdkLocalConfig.json")
        << R"({"gameServerBaseUrl":"https://127.0.0.1:8443","appId":"a","appSecret":"s",)"
           R"("trustedCertificateFile":"/tmp/cert.pem"})";
    auto loaded = GoogleSdkLocalConfig::Load();
    EXPECT_TRUE(loaded.HasGameServerConfig());
    EXPECT_EQ(loaded.trustedCertificateFile, "/tmp/cert.pem");
}

}  // namespace
