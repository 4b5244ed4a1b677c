#pragma once
// CloudSaveLoadData: reply of "/api/v1/gamedata/load": the stored record text and when the
// server last wrote it. Plain data.
#include "online/WireJson.h"

#include <string>

namespace Kelto {

struct CloudSaveLoadData {
    std::string value;
    std::string updated_at;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["value"] = WireJson::Text(value);
        j["updated_at"] = WireJson::Text(updated_at);
        return j;
    }
    static CloudSaveLoadData FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "CloudSaveLoadData");
        CloudSaveLoadData r;
        WireJson::Read(j, "value", r.value);
        WireJson::Read(j, "updated_at", r.updated_at);
        return r;
    }
};

}  // namespace Kelto
