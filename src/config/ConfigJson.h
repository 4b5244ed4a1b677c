#pragma once
// Field reading shared by the configuration decoders: a key that is missing or null leaves the
// field at its default; a key of the wrong kind throws nlohmann::json::type_error, which the
// loader reports as a malformed file (the cached record is then kept). Unknown keys are ignored.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

namespace ConfigJson {

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "record is not an object", &j);
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    out = it->get<T>();
}

// A Vector3 written as {"x":..,"y":..,"z":..}; missing parts are 0.
inline glm::vec3 ReadVector3(const nlohmann::json& j) {
    glm::vec3 v{0};
    if (j.is_null()) return v;
    Read(j, "x", v.x);
    Read(j, "y", v.y);
    Read(j, "z", v.z);
    return v;
}

}  // namespace ConfigJson
