#pragma once
// RedeemRequest: body of "/api/v1/redeem": the gift code the player typed. Plain data.
#include "online/WireJson.h"

#include <string>

namespace Kelto {

struct RedeemRequest {
    std::string code;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["code"] = WireJson::Text(code);
        return j;
    }
    static RedeemRequest FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "RedeemRequest");
        RedeemRequest r;
        WireJson::Read(j, "code", r.code);
        return r;
    }
};

}  // namespace Kelto
