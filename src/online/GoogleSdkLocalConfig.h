#pragma once
// GoogleSdkLocalConfig: the online settings of one deployment, read from the resource
// "Config/GoogleSdkLocalConfig" (keys named as the fields; absent keys keep their defaults,
// unknown keys are ignored). The shipped file leaves the server settings empty, so the game
// runs offline until a deployment fills them in. Secrets (the app secret) live only here.
//
// Load never fails: a missing resource or a JSON null gives the defaults; text that does not
// decode logs one error and gives the defaults. Plain data; main thread (reads resources).
#include <cstdint>
#include <string>

namespace Kelto {

struct GoogleSdkLocalConfig {
    std::string gameServerBaseUrl;
    std::string appId;
    std::string appSecret;
    int32_t timeoutSeconds = 30;
    std::string cloudSaveDataKey = "player_data";
    std::string googleProjectId;
    std::string googleWebClientId;
    std::string googleAndroidClientId;
    std::string uploadKeySha1;
    std::string appSigningSha1;
    std::string editorFakeIdToken;
    std::string editorFakeDisplayName = "Editor Player";
    bool allowLoginWhenNoLegalDocument = false;
    bool requireAgreementCheckbox = true;
    std::string googleCredentialBridgeClassName =
        "com.lumbrack.gp.googleauth.GoogleCredentialBridge";
    // PEM file whose certificates replace the system's trusted ones (a local development
    // server's self-signed certificate); empty: the system's. Verification is never off.
    std::string trustedCertificateFile;

    static GoogleSdkLocalConfig Load();
    // Decodes a configuration text; the rules of Load, for a text in hand.
    static GoogleSdkLocalConfig FromText(const std::string& text);

    bool HasGameServerConfig() const;
    bool HasGoogleClientConfig() const;
    // "<package identifier>.<cloudSaveDataKey>".
    std::string GetCloudSaveKey() const;
};

}  // namespace Kelto
