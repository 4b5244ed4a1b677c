#pragma once
// DevServer: the routes of the development game server, speaking the game's wire format:
// every reply is {"code", "message", "data"}; "code" 0 is success. Checks on every
// "/api/v1/" request: "X-App-Id" equals the configured id, "X-Timestamp" is within the
// configured window of the server's clock, "X-Sign" is the MD5 hex of id, timestamp and secret
// (HTTP 403 otherwise). Endpoints that need a session take "Authorization: Bearer <token>"
// (HTTP 401 when missing, unknown or expired). Business refusals (unknown gift code, code
// already redeemed, terms not accepted) are HTTP 200 with a non-zero code and a message the
// client shows or tests. Identity tokens come only from the configured development list; no
// outside service is ever called. Request lines are printed without headers or bodies, so no
// credential reaches the output. Handlers run on the HTTP library's worker threads.
#include "DevServerSettings.h"
#include "DevServerStore.h"

#include <atomic>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class DevServer {
public:
    DevServer(const DevServerSettings& settings, DevServerStore& store);
    void Install(httplib::Server& server);

private:
    bool CheckSignature(const httplib::Request& req, httplib::Response& res) const;
    std::optional<std::string> RequireSession(const httplib::Request& req,
                                              httplib::Response& res) const;
    void AuthGoogle(const httplib::Request& req, httplib::Response& res);
    void SaveData(const httplib::Request& req, httplib::Response& res);
    void LoadData(const httplib::Request& req, httplib::Response& res);
    void RedeemCode(const httplib::Request& req, httplib::Response& res);
    void LegalBundle(const httplib::Request& req, httplib::Response& res) const;

    const DevServerSettings& settings;
    DevServerStore& store;
    std::atomic<int> failedSaves{0};
};
