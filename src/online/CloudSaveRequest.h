#pragma once
// CloudSaveRequest: body of "/api/v1/gamedata/save": one slot name and its serialized record.
// Plain data.
#include "online/WireJson.h"

#include <string>

namespace Kelto {

struct CloudSaveRequest {
    std::string key;
    std::string value;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["key"] = WireJson::Text(key);
        j["value"] = WireJson::Text(value);
        return j;
    }
    static CloudSaveRequest FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "CloudSaveRequest");
        CloudSaveRequest r;
        WireJson::Read(j, "key", r.key);
        WireJson::Read(j, "value", r.value);
        return r;
    }
};

}  // namespace Kelto
