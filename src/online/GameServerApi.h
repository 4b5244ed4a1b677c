#pragma once
// GameServerApi: the only way the game talks to its own game server (REST over HTTPS under
// "/api/v1/"). Builds each request, signs it ("X-App-Id", "X-Timestamp", "X-Sign"), adds the
// session's bearer token where the endpoint needs one, sends it through the INetworkClient,
// decodes the {"code","message","data"} envelope into a ServiceResult and writes one log line
// for the request and one for the response, with every credential masked.
//
// Each endpoint operation starts one routine on `host` and returns at once; the callback runs
// exactly once on the main thread after the response line is logged. If `host` is inactive
// the callback gets the failure "Request host is inactive." at once; if `host` dies while the
// request is in flight the exchange is cancelled and the callback never runs. Routines hold
// their own copies of the shared configuration, transport and session, so this object may die
// before its requests end.
//
// Failures are values (see ParseResponse); an HTTP 401 clears and saves the session. No retries
// here: those belong to the callers. Main thread only.
#include "online/ApiEnvelope.h"
#include "online/AuthResponseData.h"
#include "online/CloudSaveLoadData.h"
#include "online/CloudSaveRequest.h"
#include "online/GoogleAuthRequest.h"
#include "online/GoogleSdkLocalConfig.h"
#include "online/INetworkClient.h"
#include "online/JwtSession.h"
#include "online/LoginLegalBundleResponseData.h"
#include "online/RedeemRequest.h"
#include "online/RedeemResponseData.h"
#include "online/ServiceResult.h"
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kelto {

class GameServerApi {
public:
    static constexpr int MaxLogFieldLength = 1200;
    template <typename T>
    using Callback = std::function<void(ServiceResult<T>)>;

    GameServerApi(std::shared_ptr<const GoogleSdkLocalConfig> config,
                  std::shared_ptr<INetworkClient> client, std::shared_ptr<JwtSession> session);

    void AuthenticateWithGoogle(Component& host, const GoogleAuthRequest& request,
                                Callback<AuthResponseData> callback) const;
    void SaveCloudData(Component& host, const CloudSaveRequest& request,
                       Callback<nlohmann::json> callback) const;
    void LoadCloudData(Component& host, std::string_view key,
                       Callback<CloudSaveLoadData> callback) const;
    void Redeem(Component& host, const RedeemRequest& request,
                Callback<RedeemResponseData> callback) const;
    // The bundle reaches the callback normalized (LoginLegalBundleNormalizer).
    void GetLoginLegalBundle(Component& host, std::string_view locale,
                             Callback<LoginLegalBundleResponseData> callback) const;

    template <typename TRequest, typename TPayload>
    void Post(Component& host, std::string path, const TRequest& request, bool requiresAuth,
              Callback<TPayload> callback) const {
        Start<TPayload>(host, std::move(path), "POST", WireJson::Dump(request.ToJson()),
                        requiresAuth, std::move(callback));
    }
    template <typename TPayload>
    void Get(Component& host, std::string path, bool requiresAuth,
             Callback<TPayload> callback) const {
        Start<TPayload>(host, std::move(path), "GET", std::string(), requiresAuth,
                        std::move(callback));
    }

    NetworkRequest BuildRequest(const std::string& path, const std::string& method,
                                const std::string& body, bool requiresAuth) const;

    template <typename T>
    ServiceResult<T> ParseResponse(const NetworkResponse* response) const;

    // False, after handing the callback "Game server config is missing.", when the base
    // address, app id or app secret is empty.
    template <typename T>
    bool EnsureConfig(const Callback<T>& callback) const {
        if (config && config->HasGameServerConfig()) return true;
        if (callback) callback(ServiceResult<T>::Fail("Game server config is missing.", 0, ""));
        return false;
    }

    // Log helpers; lengths count characters (UTF-8 code points), never splitting one.
    static std::string TrimForLog(std::string_view value);
    static std::string MaskMiddle(std::string_view value, int keep);
    static std::string SummarizeHeaders(const NetworkRequest::HeaderList& headers);
    // Masks "id_token", "token" and "nonce" values anywhere in a JSON text; text that does not
    // parse has the same keys' string values masked where they stand.
    static std::string SanitizeJson(std::string_view raw);
    // Percent-encodes every byte outside the RFC 3986 unreserved set.
    static std::string EscapeDataString(std::string_view value);

private:
    template <typename T>
    void Start(Component& host, std::string path, std::string method, std::string body,
               bool requiresAuth, Callback<T> callback) const;
    template <typename T>
    static Routine Exchange(GameServerApi api, std::string path, std::string method,
                            std::string body, bool requiresAuth, Callback<T> callback);

    static std::string NewRequestId();
    static void LogRequest(const std::string& requestId, const NetworkRequest& request,
                           bool requiresAuth);
    static void LogResponse(const std::string& requestId, const NetworkRequest& request,
                            const NetworkResponse* response, bool businessSuccess,
                            const std::string& businessError, const std::string* rawBody);
    void ClearSessionAfterUnauthorized() const;

    std::shared_ptr<const GoogleSdkLocalConfig> config;
    std::shared_ptr<INetworkClient> client;
    std::shared_ptr<JwtSession> session;
};

template <typename T>
ServiceResult<T> GameServerApi::ParseResponse(const NetworkResponse* response) const {
    if (!response) return ServiceResult<T>::Fail("Network layer returned no response.", 0, "");
    const NetworkResponse& r = *response;
    if (!r.Success) {
        if (r.StatusCode == 401) ClearSessionAfterUnauthorized();
        return ServiceResult<T>::Fail(
            r.ErrorMessage.empty() ? "Network request failed." : r.ErrorMessage, r.StatusCode,
            r.Body);
    }
    nlohmann::json json;
    std::string error;
    if (r.Body.find_first_not_of(" \t\r\n") == std::string::npos) {
        return ServiceResult<T>::Fail("Response payload is empty.", r.StatusCode, r.Body);
    }
    if (!WireJson::TryParse(r.Body, json, error)) {
        return ServiceResult<T>::Fail("Response parse failed: " + error, r.StatusCode, r.Body);
    }
    if (json.is_null()) {
        return ServiceResult<T>::Fail("Response payload is empty.", r.StatusCode, r.Body);
    }
    std::optional<ApiEnvelope<T>> envelope;
    try {
        envelope = ApiEnvelope<T>::FromJson(json);
    } catch (const WireJson::DecodeError& e) {
        return ServiceResult<T>::Fail(std::string("Response parse failed: ") + e.what(),
                                      r.StatusCode, r.Body);
    }
    if (envelope->code == 0) {
        return ServiceResult<T>::Ok(std::move(envelope->data), r.StatusCode, r.Body);
    }
    if (r.StatusCode == 401) ClearSessionAfterUnauthorized();
    return ServiceResult<T>::Fail(
        envelope->message.empty() ? "Server returned a business error." : envelope->message,
        r.StatusCode, r.Body);
}

template <typename T>
void GameServerApi::Start(Component& host, std::string path, std::string method, std::string body,
                          bool requiresAuth, Callback<T> callback) const {
    auto delivered = std::make_shared<bool>(false);
    Callback<T> once = [delivered, callback = std::move(callback)](ServiceResult<T> result) {
        *delivered = true;
        if (callback) callback(std::move(result));
    };
    RoutineHandle handle = host.StartRoutine(Exchange<T>(*this, std::move(path), std::move(method),
                                                         std::move(body), requiresAuth, once));
    if (!*delivered && !handle.IsRunning()) {
        once(ServiceResult<T>::Fail("Request host is inactive.", 0, ""));
    }
}

template <typename T>
Routine GameServerApi::Exchange(GameServerApi api, std::string path, std::string method,
                                std::string body, bool requiresAuth, Callback<T> callback) {
    if (!api.EnsureConfig(callback)) co_return;
    std::string requestId = NewRequestId();
    NetworkRequest request = api.BuildRequest(path, method, body, requiresAuth);
    LogRequest(requestId, request, requiresAuth);

    std::optional<NetworkResponse> response;
    std::optional<ServiceResult<T>> result;
    co_await api.client->Send(request, [&](const NetworkResponse& r) {
        response = r;
        result = api.ParseResponse<T>(&*response);
    });
    if (!result) result = api.ParseResponse<T>(nullptr);

    LogResponse(requestId, request, response ? &*response : nullptr, result->Success,
                result->ErrorMessage, &result->RawBody);
    callback(std::move(*result));
}

}  // namespace Kelto
