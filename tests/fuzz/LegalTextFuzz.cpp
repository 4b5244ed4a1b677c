// The legal texts the sign-in screen shows: a document body comes out trimmed with at most one
// blank line in a row, a title on one line, and escaping leaves no markup tag open.
#include "FuzzSupport.h"

#include "online/LegalText.h"

#include <cctype>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    (void)Kelto::DecodeHtmlEntities(text);
    const std::string normalized = Kelto::NormalizeLegalText(text);
    FUZZ_CHECK(normalized.find("\n\n\n") == std::string::npos);
    if (!normalized.empty()) {
        FUZZ_CHECK(!std::isspace(static_cast<unsigned char>(normalized.front())));
        FUZZ_CHECK(!std::isspace(static_cast<unsigned char>(normalized.back())));
    }
    const std::string shown = Kelto::SanitizeDisplayText(text);
    FUZZ_CHECK(shown.find('\n') == std::string::npos);
    const std::string escaped = Kelto::EscapeRichText(shown);
    FUZZ_CHECK(escaped.find('<') == std::string::npos);
    return 0;
}
