/*
 * Decodes single fields of a JSON object and converts whole documents to and from text. Each Read
 * finds its key through Field and assigns `out` only once it has a usable value, so the caller's
 * default survives a missing key, a null or a thrown DecodeError. ReadInteger serves both integer
 * widths, and ParseInto serves both TryParse overloads.
 */
#include "online/WireJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Kelto {

namespace {

// Takes an integer, a float without a fraction, or a text that is wholly an integer. For int32_t,
// 7, 7.0 and "7" all give 7, while 7.5, "7 " and 2147483648 throw.
template <typename Int>
Int ReadInteger(const nlohmann::json& v, const char* key) {
    auto fail = [key]() -> Int {
        throw WireJson::DecodeError(std::string("\"") + key + "\": expected an integer");
    };
    if (v.is_number_integer()) {
        // Unsigned values are compared as uint64_t first; read as int64_t, one above its maximum
        // would turn negative and could pass the range check below.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return fail();
            return static_cast<Int>(u);
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) {
            return fail();
        }
        return static_cast<Int>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The range is settled before the cast, because casting a double that does not fit the
        // integer type is undefined. For int32_t, 2147483647.0 passes and 2147483648.0 fails.
        if (!std::isfinite(d) || d != std::floor(d) ||
            d < static_cast<double>(std::numeric_limits<Int>::min()) ||
            // max + 1 is a power of two, so this bound is exact even for 64-bit integers.
            d >= static_cast<double>(std::numeric_limits<Int>::max()) + 1.0) {
            return fail();
        }
        return static_cast<Int>(d);
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        Int parsed{};
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        // from_chars stops at the first character it cannot use, so "12abc" parses as 12 with ptr
        // short of the end; comparing ptr with the end is what rejects it. A number out of range
        // is reported through ec.
        if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return fail();
        return parsed;
    }
    return fail();
}

// find also gives end() on a value that is not an object, so without RequireObject beforehand a
// list or a text would read as a record full of defaults.
const nlohmann::json* Field(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

void WireJson::RequireObject(const nlohmann::json& j, std::string_view what) {
    if (!j.is_object()) throw DecodeError(std::string(what) + ": expected a JSON object");
}

void WireJson::Read(const nlohmann::json& j, const char* key, std::string& out) {
    const nlohmann::json* v = Field(j, key);
    if (!v) return;
    if (v->is_string()) {
        out = v->get<std::string>();
    } else if (v->is_number() || v->is_boolean()) {
        out = v->dump();
    } else {
        throw DecodeError(std::string("\"") + key + "\": expected a text");
    }
}

void WireJson::Read(const nlohmann::json& j, const char* key, int32_t& out) {
    if (const nlohmann::json* v = Field(j, key)) out = ReadInteger<int32_t>(*v, key);
}

void WireJson::Read(const nlohmann::json& j, const char* key, int64_t& out) {
    if (const nlohmann::json* v = Field(j, key)) out = ReadInteger<int64_t>(*v, key);
}

void WireJson::Read(const nlohmann::json& j, const char* key, bool& out) {
    const nlohmann::json* v = Field(j, key);
    if (!v) return;
    if (v->is_boolean()) {
        out = v->get<bool>();
    } else if (v->is_string() && (*v == "true" || *v == "false")) {
        out = *v == "true";
    } else if (v->is_number_integer() && (*v == 0 || *v == 1)) {
        out = *v == 1;
    } else {
        throw DecodeError(std::string("\"") + key + "\": expected true or false");
    }
}

nlohmann::ordered_json WireJson::Text(const std::string& value) {
    if (value.empty()) return nullptr;
    return value;
}

std::string WireJson::Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WireJson::Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// `out` is assigned only after the whole text has parsed, so a failure leaves its earlier value.
// `error` is written only on failure.
template <typename Json>
bool ParseInto(std::string_view text, Json& out, std::string& error) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        std::string message = e.what();
        // Everything before "; last read:" is the parser's own wording; after it comes input.
        auto cut = message.find("; last read:");
        if (cut != std::string::npos) message.resize(cut);
        error = message;
        return false;
    }
}

}  // namespace

bool WireJson::TryParse(std::string_view text, nlohmann::json& out, std::string& error) {
    return ParseInto(text, out, error);
}

bool WireJson::TryParse(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    return ParseInto(text, out, error);
}

}  // namespace Kelto
