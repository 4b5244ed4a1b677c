#pragma once
// RedeemResponseData: reply of "/api/v1/redeem". "reward" is any JSON value; the reward
// service decides what it means. Plain data.
#include "online/WireJson.h"

namespace Kelto {

struct RedeemResponseData {
    nlohmann::json reward;  // null when the reply had none

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["reward"] = nlohmann::ordered_json::parse(reward.dump());
        return j;
    }
    static RedeemResponseData FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "RedeemResponseData");
        RedeemResponseData r;
        if (auto it = j.find("reward"); it != j.end()) r.reward = *it;
        return r;
    }
};

}  // namespace Kelto
