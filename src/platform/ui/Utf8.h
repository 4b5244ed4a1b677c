#pragma once
// UTF-8 helpers for text layout and editing. Malformed bytes decode as U+FFFD one byte at a
// time, so a broken string still lays out and edits without reading past its end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utf8 {
// Decodes the code point at `at` and moves `at` past it.
char32_t Next(std::string_view s, size_t& at);
void Append(std::string& out, char32_t cp);
std::vector<char32_t> Decode(std::string_view s);
std::string Encode(const std::vector<char32_t>& cps);
size_t Length(std::string_view s);
// Wide scripts (CJK, kana, Hangul, full-width forms): they break anywhere and take a full em.
bool IsWide(char32_t cp);
}  // namespace Utf8
