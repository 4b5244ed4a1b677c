#pragma once
// Field reading shared by the configuration decoders: a key that is missing or null leaves the
// field at its default; a key of the wrong kind throws nlohmann::json::type_error, and a number
// the field cannot hold (1e20 for an int, 1e300 for a float) throws out_of_range, which the
// loader reports as a malformed file (the cached record is then kept). Unknown keys are ignored.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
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

template <typename T>
struct IsNumberList : std::false_type {};
template <typename U>
struct IsNumberList<std::vector<U>> : std::is_arithmetic<U> {};

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "record is not an object", &j);
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_arithmetic_v<T>) {
        out = Number<T>(*it);
    } else if constexpr (IsNumberList<T>::value) {
        if (!it->is_array())
            throw nlohmann::json::type_error::create(302, "type must be array", &*it);
        T values;
        values.reserve(it->size());
        for (const auto& v : *it) values.push_back(Number<typename T::value_type>(v));
        out = std::move(values);
    } else {
        out = it->get<T>();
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
