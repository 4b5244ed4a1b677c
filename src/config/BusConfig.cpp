/*
 * Turns the text fields of a board piece into vectors and rotations, and fills the piece from
 * JSON. The getters parse the text on every call until a setter stores a value, which then wins.
 * Parsing never fails outright: bad numbers read as 0 and a wrong count gives zeros.
 */
#include "config/BusConfig.h"

#include "config/ConfigJson.h"
#include "platform/log/Log.h"

#include <charconv>

namespace {
std::vector<float> SplitNumbers(const std::string& text) {
    std::vector<float> out;
    size_t start = 0;
    // Empty parts still count: "1,,3" gives 1, 0, 3 without a warning, and an empty text gives a
    // single 0.
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view part(text.data() + start,
                              (comma == std::string::npos ? text.size() : comma) - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
        // std::from_chars rejects a leading plus sign.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        float v = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // Checking the end pointer also catches trailing characters, so "3a" reads as 0, not 3.
        if (!part.empty() && (ec != std::errc() || ptr != part.data() + part.size())) {
            Log::Warning("BusConfig: \"{}\" in \"{}\" is not a number; reading 0", part, text);
            v = 0;
        }
        out.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}
}  // namespace

glm::vec3 BusConfig::ParsePosition(const std::string& text) {
    const std::vector<float> p = SplitNumbers(text);
    if (p.size() == 2) return {p[0], 0, p[1]};
    // The middle number is dropped: "3,9,7" and "3,7" both give (3, 0, 7).
    if (p.size() == 3) return {p[0], 0, p[2]};
    return {0, 0, 0};
}

glm::quat BusConfig::ParseAngles(const std::string& text) {
    const std::vector<float> p = SplitNumbers(text);
    if (p.size() != 4) return glm::quat(0, 0, 0, 0);
    return glm::quat(p[3], p[0], p[1], p[2]);  // glm takes w first
}

glm::vec3 BusConfig::BusPos() const {
    return busPos ? *busPos : ParsePosition(Position);
}

glm::quat BusConfig::BusRotation() const {
    return busRotation ? *busRotation : ParseAngles(Angles);
}

void from_json(const nlohmann::json& j, BusConfig& c) {
    using ConfigJson::Read;
    Read(j, "SeatType", c.SeatType);
    Read(j, "Color", c.Color);
    Read(j, "Position", c.Position);
    Read(j, "Angles", c.Angles);
    Read(j, "TunnelType", c.TunnelType);
}
