/*
 * Cleans text in passes over its bytes, each pass building a new string. NormalizeLegalText
 * decodes entities before it looks for tags, while SanitizeDisplayText strips tags before it
 * decodes; an encoded tag is therefore removed by the first and kept as characters by the second.
 * Neither escapes its result, so text bound for rich text must go through EscapeRichText after
 * them.
 */
#include "online/LegalText.h"

#include "platform/ui/Utf8.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace Kelto {
namespace {

// The code point of the entity body between '&' and ';', or 0 when it is not one we know.
uint32_t EntityCodePoint(std::string_view body) {
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        std::string digits(body.substr(hex ? 2 : 1));
        // "#x" alone has no digits and ends here. Eight digits fit an unsigned long in either
        // base, so strtoul cannot overflow.
        if (digits.empty() || digits.size() > 8) return 0;
        // strtoul would accept a sign or leading blanks and stop quietly at other characters, so
        // each one is checked first.
        for (char c : digits) {
            if (hex ? !std::isxdigit(static_cast<unsigned char>(c))
                    : !std::isdigit(static_cast<unsigned char>(c)))
                return 0;
        }
        // "#xA0" and "#160" both give 0xA0.
        const unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        // Nothing invisible or invalid may come out of a document: no NUL, no surrogates.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        return static_cast<uint32_t>(cp);
    }
    struct Named {
        std::string_view name;
        uint32_t cp;
    };
    static constexpr Named names[] = {{"amp", '&'},      {"lt", '<'},       {"gt", '>'},
                                      {"quot", '"'},     {"apos", '\''},    {"nbsp", 0xA0},
                                      {"copy", 0xA9},    {"reg", 0xAE},     {"mdash", 0x2014},
                                      {"ndash", 0x2013}, {"hellip", 0x2026}};
    // The comparison is case-sensitive: "AMP" is not found and stays as typed.
    for (const Named& n : names) {
        if (body == n.name) return n.cp;
    }
    return 0;
}

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What a tag of a document turns into: a line break, a list bullet, or nothing.
std::string TagReplacement(std::string_view inner) {
    // Case and outer blanks do not matter: " /P " is read as a closing tag named "p".
    std::string tag = Lower(Trim(inner));
    const bool closing = !tag.empty() && tag[0] == '/';
    if (closing) tag.erase(0, 1);
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd])))
        ++nameEnd;
    const std::string name = tag.substr(0, nameEnd);
    // What follows the name: "/" for "br /", "class=x" for "p class=x".
    const std::string rest = Trim(std::string_view(tag).substr(nameEnd));
    if (name == "br" && (rest.empty() || rest == "/")) return "\n";
    // An opening li may carry attributes. Its closing tag gives a plain line break, so items "a"
    // and "b" come out as "\n- a\n\n- b\n".
    if (!closing && name == "li") return "\n- ";
    static constexpr std::string_view blockClosers[] = {
        "p", "div", "section", "article", "ul", "ol", "li", "h1", "h2", "h3", "h4", "h5", "h6"};
    // Only the closing tag breaks the line; the opening one gives nothing, so a paragraph does not
    // yield two breaks.
    if (closing && rest.empty()) {
        for (std::string_view b : blockClosers) {
            if (name == b) return "\n";
        }
    }
    return "";
}

}  // namespace

std::string DecodeHtmlEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            const size_t semi = text.find(';', i + 1);
            // Allows a body of nine characters at most, so a lone '&' in running text does not
            // pair up with a distant semicolon.
            if (semi != std::string_view::npos && semi - i <= 10) {
                // An unknown body gives 0 and falls through: the '&' is copied as it is and the
                // scan goes on with the next character.
                if (uint32_t cp = EntityCodePoint(text.substr(i + 1, semi - i - 1))) {
                    // A plain space lets the later trimming and collapsing see it; those test
                    // single bytes and would not know the UTF-8 form.
                    if (cp == 0xA0)
                        out.push_back(' ');
                    else
                        Utf8::Append(out, cp);
                    // Goes on after the semicolon, so decoded output is not decoded again: an amp
                    // entity followed by "lt;" leaves the text of an lt entity.
                    i = semi + 1;
                    continue;
                }
            }
        }
        // A literal no-break space (UTF-8 C2 A0) reads as a plain one.
        if (static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            out.push_back(' ');
            i += 2;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::string NormalizeLegalText(std::string_view text) {
    const std::string decoded = Trim(DecodeHtmlEntities(text));

    std::string untagged;
    untagged.reserve(decoded.size());
    for (size_t i = 0; i < decoded.size();) {
        if (decoded[i] == '<') {
            const size_t close = decoded.find('>', i + 1);
            // Everything up to the next '>' counts as the tag; with no '>' left, the '<' is kept
            // as a character.
            if (close != std::string::npos) {
                untagged += TagReplacement(std::string_view(decoded).substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
        }
        untagged.push_back(decoded[i]);
        ++i;
    }

    // Line ends: CR LF and lone CR become LF; spaces and tabs around a break go.
    std::string lines;
    lines.reserve(untagged.size());
    for (size_t i = 0; i < untagged.size(); ++i) {
        char c = untagged[i];
        if (c == '\r') {
            if (i + 1 < untagged.size() && untagged[i + 1] == '\n') ++i;
            c = '\n';
        }
        // Blanks before the break are taken off the output and those after it are skipped in the
        // input, so a line of blanks becomes empty: "a\n \nb" turns into "a\n\nb". The next pass
        // relies on this to see the breaks as neighbours.
        if (c == '\n') {
            while (!lines.empty() && IsSpaceOrTab(lines.back())) lines.pop_back();
            lines.push_back('\n');
            while (i + 1 < untagged.size() && IsSpaceOrTab(untagged[i + 1])) ++i;
            continue;
        }
        lines.push_back(c);
    }

    // At most one blank line in a row.
    std::string out;
    out.reserve(lines.size());
    int run = 0;
    for (char c : lines) {
        // Two breaks in a row make one blank line, so the third and later ones are dropped.
        run = c == '\n' ? run + 1 : 0;
        if (run <= 2) out.push_back(c);
    }
    return Trim(out);
}

std::string SanitizeDisplayText(std::string_view text) {
    std::string untagged;
    untagged.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A '<' with no '>' after it is a plain character ("a < b").
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // Left on the '>' because the loop's own ++i steps past it.
                i = close;
                continue;
            }
        }
        untagged.push_back(text[i]);
    }
    std::string decoded = DecodeHtmlEntities(untagged);
    // Needed before the collapse below, which copies a single whitespace character unchanged; a
    // lone line break would otherwise end up in the one-line title.
    for (char& c : decoded) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    std::string out;
    out.reserve(decoded.size());
    for (size_t i = 0; i < decoded.size();) {
        if (std::isspace(static_cast<unsigned char>(decoded[i]))) {
            size_t j = i;
            while (j < decoded.size() && std::isspace(static_cast<unsigned char>(decoded[j]))) ++j;
            // Only a run of two or more becomes a space, so a lone tab stays a tab.
            if (j - i >= 2)
                out.push_back(' ');
            else
                out.push_back(decoded[i]);
            i = j;
            continue;
        }
        out.push_back(decoded[i]);
        ++i;
    }
    return Trim(out);
}

// Ampersands pass unchanged, so a second call alters nothing: the first has left no brackets.
std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace Kelto
