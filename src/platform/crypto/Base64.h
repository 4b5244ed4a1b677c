#pragma once
// Base64: the standard alphabet with "=" padding (RFC 4648), no line breaks. Stateless, any
// thread. Decoding text that is not valid Base64 gives nullopt, never a partial result.
#include <optional>
#include <string>
#include <string_view>

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::optional<std::string> Decode(std::string_view text);
};
