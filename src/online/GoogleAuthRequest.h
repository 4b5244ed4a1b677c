#pragma once
// GoogleAuthRequest: body of "/api/v1/auth/google", trading a Google identity for a session.
// Plain data; the identity token and nonce are credentials and are masked in every log line.
#include "online/WireJson.h"

#include <string>

namespace Kelto {

struct GoogleAuthRequest {
    std::string id_token;
    std::string nonce;
    std::string display_name;
    bool accepted_terms = false;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["id_token"] = WireJson::Text(id_token);
        j["nonce"] = WireJson::Text(nonce);
        j["display_name"] = WireJson::Text(display_name);
        j["accepted_terms"] = accepted_terms;
        return j;
    }
    static GoogleAuthRequest FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "GoogleAuthRequest");
        GoogleAuthRequest r;
        WireJson::Read(j, "id_token", r.id_token);
        WireJson::Read(j, "nonce", r.nonce);
        WireJson::Read(j, "display_name", r.display_name);
        WireJson::Read(j, "accepted_terms", r.accepted_terms);
        return r;
    }
};

}  // namespace Kelto
