/*
 * Reads typed values out of one JSON object, giving the caller's fallback, or an empty list, when
 * a key is missing or its value has the wrong type. The typed readers go through Lookup, which
 * marks the key as used, and report mismatches through WrongType. ReportUnknown warns about the
 * keys left unmarked, so it belongs after the last read. Used keys are remembered by the address
 * of the key inside the object, so the object must stay unchanged in between.
 */
#include "platform/templates/TemplateFields.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The length must match exactly. On failure, out may already hold the items before the bad one, so
// callers discard it.
bool ReadFloats(const nlohmann::json& v, float* out, size_t count) {
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

bool ParseColor(const nlohmann::json& value, glm::vec4& out) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // strtol would quietly turn a bad digit into a wrong or zero channel, so each one is
        // checked first.
        for (size_t i = 1; i < s.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        }
        auto channel = [&](size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // "#FF8000" gives 1, about 0.502, 0 and an alpha of 1; an eight-digit form takes its alpha
        // from the last pair.
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return true;
    }
    // Alpha stays 1 when only three numbers are given. Numbers in a list are taken as they are,
    // not divided by 255.
    float c[4] = {0, 0, 0, 1};
    if (ReadFloats(value, c, 4) || ReadFloats(value, c, 3)) {
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

TemplateFields::TemplateFields(const nlohmann::json& o, std::string ctx)
    : object(o), context(std::move(ctx)) {}

// Keeps pointers to the source, the object and the component name, which must outlive this reader
// because Context() follows them later. The component may be null.
TemplateFields::TemplateFields(const nlohmann::json& o, const std::string& src,
                               const GameObject& at, const std::string* comp)
    : object(o), source(&src), where(&at), component(comp) {}

// The text is built when a message first needs it and then kept, so reading a template without
// faults never pays for the path.
const std::string& TemplateFields::Context() const {
    if (context.empty() && source) {
        context = *source + ": " + where->Path();
        if (component) context += "/" + *component;
    }
    return context;
}

// Does not mark the key, so one that is only tested here is still reported as unknown.
bool TemplateFields::Has(std::string_view key) const {
    return object.is_object() && object.contains(key);
}

bool TemplateFields::WasUsed(const std::string& storedKey) const {
    for (size_t i = 0; i < usedCount; ++i) {
        if (used[i] == &storedKey) return true;
    }
    return std::find(usedMore.begin(), usedMore.end(), &storedKey) != usedMore.end();
}

void TemplateFields::MarkUsed(const std::string& storedKey) {
    if (WasUsed(storedKey)) return;
    // The fixed array fills first; only further keys go to the growing vector.
    if (usedCount < used.size()) {
        used[usedCount++] = &storedKey;
    } else {
        usedMore.push_back(&storedKey);
    }
}

// Marks a key without reading it, so ReportUnknown stays quiet about it.
void TemplateFields::Ignore(std::string_view key) {
    if (!object.is_object()) return;
    if (auto it = object.find(key); it != object.end()) MarkUsed(it.key());
}

const nlohmann::json* TemplateFields::Lookup(std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    // Marked before the caller checks the type, so a badly typed key gets the type error but no
    // unknown-key warning.
    MarkUsed(it.key());
    return &*it;
}

void TemplateFields::WrongType(std::string_view key, const char* expected) const {
    Log::Error("Template: {}: \"{}\" should be {}; using the default", Context(), key, expected);
}

float TemplateFields::Float(std::string_view key, float fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        WrongType(key, "a number");
        return fallback;
    }
    return v->get<float>();
}

int TemplateFields::Int(std::string_view key, int fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    // A number written as 3.0 is stored as floating point and is refused here, while Float accepts
    // both 3 and 3.0.
    if (!v->is_number_integer()) {
        WrongType(key, "an integer");
        return fallback;
    }
    return v->get<int>();
}

bool TemplateFields::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string TemplateFields::String(std::string_view key, const std::string& fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        WrongType(key, "a text");
        return fallback;
    }
    return v->get<std::string>();
}

glm::vec2 TemplateFields::Vec2(std::string_view key, glm::vec2 fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    float c[2];
    if (!ReadFloats(*v, c, 2)) {
        WrongType(key, "[x, y]");
        return fallback;
    }
    return {c[0], c[1]};
}

glm::vec3 TemplateFields::Vec3(std::string_view key, glm::vec3 fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    float c[3];
    // Tested before ReadFloats, which refuses anything but a list: 2 becomes (2, 2, 2).
    if (v->is_number()) return glm::vec3(v->get<float>());  // a uniform scale
    if (!ReadFloats(*v, c, 3)) {
        WrongType(key, "[x, y, z]");
        return fallback;
    }
    return {c[0], c[1], c[2]};
}

glm::vec4 TemplateFields::Vec4(std::string_view key, glm::vec4 fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    float c[4];
    if (!ReadFloats(*v, c, 4)) {
        WrongType(key, "[x, y, z, w]");
        return fallback;
    }
    return {c[0], c[1], c[2], c[3]};
}

glm::vec4 TemplateFields::Color(std::string_view key, glm::vec4 fallback) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    glm::vec4 c;
    if (!ParseColor(*v, c)) {
        WrongType(key, "a colour ([r, g, b, a] or \"#RRGGBB\")");
        return fallback;
    }
    return c;
}

std::vector<std::string> TemplateFields::StringList(std::string_view key) {
    std::vector<std::string> out;
    const nlohmann::json* v = Lookup(key);
    if (!v) return out;
    if (!v->is_array()) {
        WrongType(key, "a list of texts");
        return out;
    }
    // A bad item is logged and skipped while the rest are kept, so later items move up: ["a", 1,
    // "b"] gives "a", "b" and one error.
    for (const auto& item : *v) {
        if (item.is_string()) out.push_back(item.get<std::string>());
        else WrongType(key, "a list of texts");
    }
    return out;
}

std::vector<float> TemplateFields::FloatList(std::string_view key) {
    std::vector<float> out;
    const nlohmann::json* v = Lookup(key);
    if (!v) return out;
    if (!v->is_array()) {
        WrongType(key, "a list of numbers");
        return out;
    }
    for (const auto& item : *v) {
        if (item.is_number()) out.push_back(item.get<float>());
        else WrongType(key, "a list of numbers");
    }
    return out;
}

// Counts as a read, so the key is marked used, but the type is left to the caller; null when the
// key is missing.
const nlohmann::json* TemplateFields::Raw(std::string_view key) { return Lookup(key); }

int TemplateFields::ReportUnknown() const {
    if (!object.is_object()) return 0;
    int unknown = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Compares the addresses of the object's own keys, the same ones that Lookup and Ignore
        // recorded.
        if (WasUsed(it.key())) continue;
        Log::Warning("Template: {}: unknown key \"{}\"", Context(), it.key());
        ++unknown;
    }
    return unknown;
}
