#pragma once
// Rich text: the markup subset the game's texts use, turned into styled runs.
//   <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red> ... </color>
//   <b> ... </b>      <i> ... </i>      <size=40> ... </size>
// Tags nest; a closing tag ends the innermost open tag of its kind. Anything that is not one of
// these tags stays in the text literally, so a stray '<' shows as typed. "&lt;" and "&gt;" show
// as "<" and ">" (how escaped text keeps its brackets); no other entity is decoded.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

struct RichSpan {
    std::string text;
    float fontSize = 14;
    glm::vec4 color{1};
    bool bold = false;
    bool italic = false;
};

namespace RichText {
// Runs of `text` in the base style, with the markup applied when `rich` is set.
std::vector<RichSpan> Parse(std::string_view text, bool rich, float fontSize, glm::vec4 color,
                            bool bold, bool italic = false);
// The text without its markup (what a reader sees).
std::string Strip(std::string_view text);
}  // namespace RichText
