/*
 * Splits marked-up text into spans that each carry one complete style. Parse scans the characters,
 * gathers plain text in a buffer and keeps a stack of styles whose top applies to that text;
 * ApplyTag edits the stack when a tag is recognised. Anything that is not valid markup stays in
 * the text as written. Strip reuses the same scan and keeps just the text.
 */
#include "platform/ui/RichText.h"

#include "platform/templates/TemplateFields.h"

#include <cstdlib>
#include <map>

namespace {
// Each entry is a full copy of the style below it with one property changed, so the top alone
// describes the current text.
struct Style {
    float fontSize;
    glm::vec4 color;
    bool bold;
    bool italic;
    std::string tag;  // the tag that opened this style
};

bool NamedColor(std::string_view name, glm::vec4& out) {
    // The transparent comparator lets a string_view be looked up without building a string. Names
    // match exactly, so "Red" is not found.
    static const std::map<std::string, glm::vec4, std::less<>> names = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}}};
    auto it = names.find(name);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote mark, and the length check keeps a lone quote from
    // counting as a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Applies one tag body ("b", "/color", "size=30") to the stack; false when it is not markup.
bool ApplyTag(std::string_view body, std::vector<Style>& stack) {
    if (body.empty()) return false;
    if (body[0] == '/') {
        const std::string_view name = body.substr(1);
        if (name != "b" && name != "i" && name != "color" && name != "size") return false;
        // Searches from the innermost tag outwards and stops before index 0, the base style, which
        // therefore cannot be closed.
        for (size_t i = stack.size(); i-- > 1;) {
            if (stack[i].tag == name) {
                stack.erase(stack.begin() + static_cast<long>(i));
                return true;
            }
        }
        return true;  // a closing tag with nothing open is markup all the same
    }
    Style s = stack.back();
    if (body == "b") {
        s.bold = true;
        s.tag = "b";
    } else if (body == "i") {
        s.italic = true;
        s.tag = "i";
    } else if (body.substr(0, 6) == "color=") {
        const std::string_view value = Unquote(body.substr(6));
        glm::vec4 c;
        if (!ParseColor(nlohmann::json(std::string(value)), c) && !NamedColor(value, c))
            return false;
        // Alpha is scaled by the base style's alpha, not the enclosing tag's, so text faded to 0.5
        // stays faded inside a tag while nested colours do not compound.
        s.color = glm::vec4(glm::vec3(c), c.a * stack.front().color.a);
        s.tag = "color";
    } else if (body.substr(0, 5) == "size=") {
        const std::string value(Unquote(body.substr(5)));
        char* end = nullptr;
        const float size = std::strtof(value.c_str(), &end);
        // The whole value must be a positive number: "30" passes, while "30px", an empty value and
        // "0" leave the tag as plain text.
        if (end == value.c_str() || *end != '\0' || size <= 0) return false;
        s.fontSize = size;
        s.tag = "size";
    } else {
        return false;
    }
    stack.push_back(s);
    return true;
}
}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view text, bool rich, float fontSize,
                                      glm::vec4 color, bool bold, bool italic) {
    std::vector<RichSpan> out;
    std::vector<Style> stack{{fontSize, color, bold, italic, ""}};
    std::string pending;
    // Emits the gathered text in the style on top of the stack, so it has to run before the stack
    // changes. Empty text yields no span.
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = stack.back();
        out.push_back({pending, s.fontSize, s.color, s.bold, s.italic});
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The tag is tried on a copy because the text before it must still be flushed with
                // the old style, and a rejected tag must change nothing.
                std::vector<Style> trial = stack;
                if (ApplyTag(text.substr(i + 1, close - i - 1), trial)) {
                    flush();
                    stack = std::move(trial);
                    // The loop's own increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // Escaped angle brackets show as themselves, so text from outside can never open a tag.
        if (rich && text[i] == '&') {
            if (text.substr(i, 4) == "&lt;" || text.substr(i, 4) == "&gt;") {
                pending += text[i + 1] == 'l' ? '<' : '>';
                // Three here plus the loop's increment skip the four characters of the escape.
                i += 3;
                continue;
            }
        }
        pending += text[i];
    }
    flush();
    return out;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The size and colour are placeholders that do not affect the text. Escapes come out as plain
    // angle brackets.
    for (const RichSpan& s : Parse(text, true, 14, glm::vec4(1), false)) out += s.text;
    return out;
}
