#pragma once
// AuthResponseData: the session the game server grants on "/api/v1/auth/google".
// Plain data; "token" is the bearer credential and never appears in a log line unmasked.
#include "online/WireJson.h"

#include <cstdint>
#include <string>

namespace Kelto {

struct AuthResponseData {
    std::string token;
    std::string user_id;
    std::string display_name;
    int64_t expires_at = 0;  // Unix seconds
    int32_t expires_in = 0;  // seconds
    bool is_new_user = false;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["token"] = WireJson::Text(token);
        j["user_id"] = WireJson::Text(user_id);
        j["display_name"] = WireJson::Text(display_name);
        j["expires_at"] = expires_at;
        j["expires_in"] = expires_in;
        j["is_new_user"] = is_new_user;
        return j;
    }
    static AuthResponseData FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "AuthResponseData");
        AuthResponseData r;
        WireJson::Read(j, "token", r.token);
        WireJson::Read(j, "user_id", r.user_id);
        WireJson::Read(j, "display_name", r.display_name);
        WireJson::Read(j, "expires_at", r.expires_at);
        WireJson::Read(j, "expires_in", r.expires_in);
        WireJson::Read(j, "is_new_user", r.is_new_user);
        return r;
    }
};

}  // namespace Kelto
