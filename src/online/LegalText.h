#pragma once
// Text clean-up for the legal documents the game server sends: documents may arrive as plain
// text, as text with HTML left in, or with entities, and the sign-in screen shows them through
// the interface's rich text. Pure functions of their input; any thread.
//   NormalizeLegalText   document body: entities decoded, block tags turned into line breaks,
//                        every other tag dropped, at most one blank line in a row, trimmed.
//   SanitizeDisplayText  a one-line title: tags dropped, entities decoded, whitespace collapsed.
//   DecodeHtmlEntities   named (amp, lt, gt, quot, apos, nbsp) and numeric entities; no-break
//                        spaces become plain spaces. An entity it does not know stays as typed.
//   EscapeRichText       "<" and ">" escaped so a document can never open a markup tag.
#include <string>
#include <string_view>

namespace Kelto {

std::string DecodeHtmlEntities(std::string_view text);
std::string NormalizeLegalText(std::string_view text);
std::string SanitizeDisplayText(std::string_view text);
std::string EscapeRichText(std::string_view text);

}  // namespace Kelto
