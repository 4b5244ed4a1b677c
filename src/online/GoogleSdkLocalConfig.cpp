/*
 * Turns the JSON settings resource into a plain struct and answers which online parts it can
 * support. Loading fetches the text and hands it to the decoder, which parses it, checks its shape
 * and copies the fields over the struct's defaults. The queries read only the fields, apart from
 * the save key, which also asks the host for the package identifier.
 */
#include "online/GoogleSdkLocalConfig.h"

#include "online/WireJson.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace Kelto {

GoogleSdkLocalConfig GoogleSdkLocalConfig::Load() {
    std::optional<std::string> text = Resources::LoadText("Config/GoogleSdkLocalConfig");
    if (!text) return {};
    return FromText(*text);
}

GoogleSdkLocalConfig GoogleSdkLocalConfig::FromText(const std::string& text) {
    nlohmann::json j;
    std::string error;
    if (!WireJson::TryParse(text, j, error)) {
        Log::Error("GoogleSdkLocalConfig parse failed: {}", error);
        return {};
    }
    // Tested before RequireObject so that a JSON null gives the defaults without going through the
    // error path.
    if (j.is_null()) return {};
    // Filled locally and returned only after every read succeeds. If a later field fails to
    // decode, the catch returns a fresh default struct, so values already read, such as the server
    // URL, are dropped too.
    GoogleSdkLocalConfig c;
    try {
        WireJson::RequireObject(j, "GoogleSdkLocalConfig");
        WireJson::Read(j, "gameServerBaseUrl", c.gameServerBaseUrl);
        WireJson::Read(j, "appId", c.appId);
        WireJson::Read(j, "appSecret", c.appSecret);
        WireJson::Read(j, "timeoutSeconds", c.timeoutSeconds);
        WireJson::Read(j, "cloudSaveDataKey", c.cloudSaveDataKey);
        WireJson::Read(j, "googleProjectId", c.googleProjectId);
        WireJson::Read(j, "googleWebClientId", c.googleWebClientId);
        WireJson::Read(j, "googleAndroidClientId", c.googleAndroidClientId);
        WireJson::Read(j, "uploadKeySha1", c.uploadKeySha1);
        WireJson::Read(j, "appSigningSha1", c.appSigningSha1);
        WireJson::Read(j, "editorFakeIdToken", c.editorFakeIdToken);
        WireJson::Read(j, "editorFakeDisplayName", c.editorFakeDisplayName);
        WireJson::Read(j, "allowLoginWhenNoLegalDocument", c.allowLoginWhenNoLegalDocument);
        WireJson::Read(j, "requireAgreementCheckbox", c.requireAgreementCheckbox);
        WireJson::Read(j, "googleCredentialBridgeClassName", c.googleCredentialBridgeClassName);
        WireJson::Read(j, "trustedCertificateFile", c.trustedCertificateFile);
    } catch (const WireJson::DecodeError& e) {
        Log::Error("GoogleSdkLocalConfig parse failed: {}", e.what());
        return {};
    }
    return c;
}

bool GoogleSdkLocalConfig::HasGameServerConfig() const {
    // All three are needed; a URL and app id with an empty secret still count as not configured.
    return !gameServerBaseUrl.empty() && !appId.empty() && !appSecret.empty();
}

bool GoogleSdkLocalConfig::HasGoogleClientConfig() const {
    return !googleWebClientId.empty();
}

std::string GoogleSdkLocalConfig::GetCloudSaveKey() const {
    // With package "com.example.game" and the default data key this gives
    // "com.example.game.player_data".
    return Host::PackageIdentifier() + "." + cloudSaveDataKey;
}

}  // namespace Kelto
