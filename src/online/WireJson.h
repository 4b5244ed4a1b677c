#pragma once
// WireJson: the tolerant field readers and writers behind the game server's wire records.
//
// Reading: a missing key or a JSON null leaves the field at its default; keys a record does not
// know are ignored; a value of a kind that cannot stand for the field (an object where a text
// belongs, a fraction where an integer belongs) throws DecodeError naming the key, which the
// caller turns into a "Response parse failed" result. Numbers and booleans given where a text
// belongs are read as their JSON text; texts holding a number or "true"/"false" are read as
// such, because servers are not always strict about quoting.
// Writing: every field is written, in the record's order; an empty text is written as null.
// Stateless; any thread.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kelto {

class WireJson {
public:
    struct DecodeError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static void RequireObject(const nlohmann::json& j, std::string_view what);
    static void Read(const nlohmann::json& j, const char* key, std::string& out);
    static void Read(const nlohmann::json& j, const char* key, int32_t& out);
    static void Read(const nlohmann::json& j, const char* key, int64_t& out);
    static void Read(const nlohmann::json& j, const char* key, bool& out);

    // A text for writing: empty is written as null.
    static nlohmann::ordered_json Text(const std::string& value);

    // Compact JSON text; bytes that are not UTF-8 are replaced rather than throwing.
    static std::string Dump(const nlohmann::json& j);
    static std::string Dump(const nlohmann::ordered_json& j);

    // Parses without throwing; on failure `error` holds the parser's message without any part of
    // the input (a fragment could be a credential).
    static bool TryParse(std::string_view text, nlohmann::json& out, std::string& error);
    // The same, keeping the keys in the order they came (for log lines).
    static bool TryParse(std::string_view text, nlohmann::ordered_json& out, std::string& error);
};

}  // namespace Kelto
