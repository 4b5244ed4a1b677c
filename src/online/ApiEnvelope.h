#pragma once
// ApiEnvelope<T>: the object every game-server reply is wrapped in: {"code", "message", "data"}.
// "code" 0 is business success. A reply without "code" is not an envelope and fails to decode,
// so a stray 200 page from a proxy is never taken for success. Plain data.
#include "online/WireJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace Kelto {

template <typename T>
struct ApiEnvelope {
    int32_t code = 0;
    std::string message;
    std::optional<T> data;

    // T::FromJson decodes the payload; nlohmann::json keeps it as it came.
    static ApiEnvelope FromJson(const nlohmann::json& j) {
        WireJson::RequireObject(j, "envelope");
        auto it = j.find("code");
        if (it == j.end() || it->is_null()) throw WireJson::DecodeError("\"code\" is missing");
        ApiEnvelope e;
        WireJson::Read(j, "code", e.code);
        WireJson::Read(j, "message", e.message);
        // An error reply's payload is not the success payload's shape; it is not decoded.
        if (auto d = j.find("data"); e.code == 0 && d != j.end() && !d->is_null()) {
            if constexpr (std::is_same_v<T, nlohmann::json>) {
                e.data = *d;
            } else {
                e.data = T::FromJson(*d);
            }
        }
        return e;
    }
};

}  // namespace Kelto
