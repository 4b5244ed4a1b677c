#pragma once
// NetworkRequest: one outgoing game-server request, built by GameServerApi and read by the
// transport. Headers keep their insertion order. Plain data.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelto {

struct NetworkRequest {
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    std::string Url;
    std::string Method;
    std::string Body;  // empty for GET
    int32_t TimeoutSeconds = 30;
    HeaderList Headers;

    // Replaces the value of a header of that exact name, or appends the header.
    void SetHeader(std::string name, std::string value) {
        for (auto& entry : Headers) {
            if (entry.first == name) {
                entry.second = std::move(value);
                return;
            }
        }
        Headers.emplace_back(std::move(name), std::move(value));
    }
    const std::string* FindHeader(std::string_view name) const {
        for (const auto& entry : Headers) {
            if (entry.first == name) return &entry.second;
        }
        return nullptr;
    }
};

}  // namespace Kelto
