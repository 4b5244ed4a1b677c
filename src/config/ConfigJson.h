#pragma once
// Field reading shared by the configuration decoders: a key that is missing or null leaves the
// field at its default; a key of the wrong kind throws nlohmann::json::type_error, which the
// loader reports as a malformed file (the cached record is then kept), naming the field and its
// place in the file. Unknown keys are ignored.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ConfigJson {

// A decoding error that already names its field; its text is "<field path>: <problem>".
constexpr int kFieldError = 399;

// The problem text of a decoding error, without the library's "[json.exception...] " prefix.
inline std::string ProblemOf(const nlohmann::json::exception& e) {
    const std::string what = e.what();
    const size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// Rethrows `e` with `field` in front of the path it names, so the loader's one error line says
// where in the file the problem is ("tileMatrix[2].tileArray[0].passengers[0].color: ...").
[[noreturn]] inline void RethrowAt(const std::string& field, const nlohmann::json::exception& e) {
    const std::string inner = ProblemOf(e);
    const std::string text = e.id == kFieldError ? field + (inner.front() == '[' ? "" : ".") + inner
                                                 : field + ": " + inner;
    throw nlohmann::json::type_error::create(kFieldError, text, nullptr);
}

template <typename T>
void Decode(const nlohmann::json& value, T& out) {
    out = value.get<T>();
}

// Lists decode element by element, so an error names the element's position.
template <typename T>
void Decode(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array()) {
        out = value.get<std::vector<T>>();  // throws the library's own "must be array" error
        return;
    }
    std::vector<T> list;
    list.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            T item{};
            Decode(value[i], item);
            list.push_back(std::move(item));
        } catch (const nlohmann::json::exception& e) {
            RethrowAt("[" + std::to_string(i) + "]", e);
        }
    }
    out = std::move(list);
}

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "record is not an object", &j);
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        Decode(*it, out);
    } catch (const nlohmann::json::exception& e) {
        RethrowAt(key, e);
    }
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
