#pragma once
// Field reading shared by the configuration decoders: a key that is missing or null leaves the
// field at its default; a key of the wrong kind throws nlohmann::json::type_error, and a number
// the field cannot hold (1e20 for an int, 1e300 for a float) throws out_of_range, which the
// loader reports as a malformed file (the cached record is then kept), naming the field and its
// place in the file. Unknown keys are ignored.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace ConfigJson {

// The number `v` as a T, refusing what T cannot hold: converting such a number is undefined.
template <typename T>
T Number(const nlohmann::json& v) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        using L = std::numeric_limits<T>;
        bool fits = true;
        if (v.is_number_float()) {
            const double d = v.get<double>();
            fits = d >= static_cast<double>(L::min()) && d <= static_cast<double>(L::max());
        } else if (v.is_number_unsigned()) {
            fits = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(L::max());
        } else if (v.is_number_integer()) {
            const std::int64_t i = v.get<std::int64_t>();
            fits = i >= static_cast<std::int64_t>(L::min()) &&
                   (i < 0 || static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(L::max()));
        }
        if (!fits) throw nlohmann::json::out_of_range::create(406, "number out of range", &v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.is_number_float() && std::fabs(v.get<double>()) > std::numeric_limits<T>::max())
            throw nlohmann::json::out_of_range::create(406, "number out of range", &v);
    }
    return v.get<T>();
}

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
    const std::string text =
        e.id == kFieldError ? field + (!inner.empty() && inner.front() == '[' ? "" : ".") + inner
                            : field + ": " + inner;
    throw nlohmann::json::type_error::create(kFieldError, text, nullptr);
}

template <typename T>
void Decode(const nlohmann::json& value, T& out) {
    if constexpr (std::is_arithmetic_v<T>) {
        out = Number<T>(value);
    } else {
        out = value.get<T>();
    }
}

// Lists decode element by element, so an error names the element's position.
template <typename T>
void Decode(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array())
        throw nlohmann::json::type_error::create(
            302, std::string("type must be array, but is ") + value.type_name(), &value);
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
