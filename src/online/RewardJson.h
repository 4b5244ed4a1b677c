#pragma once
// RewardJson: how a reward description's numbers are read. Reward JSON comes from the server
// and is untrusted: a whole number is an integer, a fraction rounded down, or text holding an
// integer; anything else, or a value beyond a 32-bit count, is not a number. Stateless.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace Kelto {

class RewardJson {
public:
    static std::optional<int64_t> ReadWholeNumber(const nlohmann::json& value);
    // A whole number above 0 that fits a 32-bit count.
    static std::optional<int32_t> ReadPositive(const nlohmann::json& value);
    // The value as reward-key text: a text as it is, an integer in decimal; else none.
    static std::optional<std::string> KeyText(const nlohmann::json& value);
};

}  // namespace Kelto
