/*
 * Lays out and draws UTF-8 text in mixed scripts, with fonts found through fontconfig and opened
 * by SDL_ttf. Init fills a table of font files by style and face, and must succeed before text can
 * be laid out. Layout splits a line into runs of one direction level and one face and puts them in
 * visual order. Measure, RenderLine and Covers build on it, and Render sizes its bitmap with
 * Measure before drawing the lines into it. Font opens a face on first use and keeps one handle
 * per face and style, whose size, direction and script are shared state.
 */
#include "platform/render/text/TextService.h"

#include "platform/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <fribidi.h>

#include <algorithm>

namespace {
// Not owned; the destructor of the service it points to clears it.
TextService* gCurrent = nullptr;

// Indexed by Face, so the order must match that enum. RenderLine and Covers also search it to turn
// a run's face name back into a Face, which needs the names to be distinct.
const char* kFaceNames[] = {"NotoSans",       "NotoSansArabic", "NotoSansCJK-SC", "NotoSansCJK-JP",
                            "NotoSansCJK-KR", "NotoSansCJK-TC", "DejaVuSans"};

// The file and face index fontconfig picks for a pattern; empty when it finds nothing that
// really has the family asked for (fontconfig always answers with *something*).
std::pair<std::string, long> FindFont(const char* pattern, const char* wantFamily) {
    std::pair<std::string, long> out;
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!p) return out;
    // Both substitutions have to run before FcFontMatch, which expects a pattern already completed
    // with the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, p, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        // The family only has to start with the wanted name, so "Noto Sans CJK SC" passes for
        // "Noto Sans CJK".
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(family)).find(wantFamily) == 0) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // file points into match, so it is copied into the string before match is destroyed.
            out = {reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(p);
    return out;
}

// The last range takes in the whole supplementary ideographic plane, not only the extensions
// assigned in it.
bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool IsKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}
bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
// The range from 0xFF00 also holds fullwidth Latin letters and halfwidth kana, which therefore
// follow the Han faces and script.
bool IsCjkPunct(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}
// Spaces, digits and punctuation stay in the run they sit in when its face has them.
bool IsNeutral(char32_t c) {
    return c < 0x80 ? !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                    : (c >= 0x2000 && c <= 0x206F);
}

// These are ISO 15924 script tags, the form TTF_SetFontScriptName takes. A character that no test
// claims counts as Latn.
const char* ScriptOfChar(char32_t c) {
    if (IsArabic(c)) return "Arab";
    if (IsHangul(c)) return "Hang";
    if (IsKana(c)) return "Kana";
    if (IsHan(c) || IsCjkPunct(c)) return "Hani";
    return "Latn";
}

// The script of a run: that of its first character that is not a space, digit or punctuation.
const char* ScriptOf(std::u32string_view run) {
    for (char32_t c : run) {
        if (!IsNeutral(c)) return ScriptOfChar(c);
    }
    // With nothing but neutral characters the first one decides, so "123" comes out as Latn.
    return run.empty() ? "Latn" : ScriptOfChar(run.front());
}
}  // namespace

// A byte that starts no complete, well-formed sequence becomes one U+FFFD and decoding goes on at
// the very next byte, so a damaged sequence does not swallow the valid text after it.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 110 for two bytes, 1110 for three, 11110 for
        // four. Zero marks a stray continuation byte or an impossible lead.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3, the mask 0x7F
        // >> 3 = 0x0F and the start value 2; the two continuation bytes then make it 0x20AC.
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        i += ok ? len : 1;
    }
    return out;
}

// Each branch puts the high bits in the lead byte and six bits in each byte after it: 0x20AC takes
// the three-byte branch and gives E2 82 AC. Damaged input can come back longer than it was, since
// U+FFFD takes three bytes.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

TextService::TextService() = default;

TextService::~TextService() {
    // Only the installed service clears the pointer, so destroying an older one does not remove
    // its replacement.
    if (gCurrent == this) gCurrent = nullptr;
    for (auto& [key, open] : fonts) {
        // The handle is null where a font had no file or did not open.
        if (open.font) TTF_CloseFont(open.font);
    }
    // This comes after the fonts are closed, as they must not be closed once SDL_ttf has shut
    // down; ready tells whether TTF_Init succeeded.
    if (ready) TTF_Quit();
}

TextService* TextService::Current() {
    return gCurrent;
}
void TextService::Install(TextService* service) {
    gCurrent = service;
}

bool TextService::Init() {
    if (ready) return true;
    if (!FcInit()) {
        Log::Error("TextService: fontconfig does not start");
        return false;
    }
    // family is the prefix FindFont checks the answer against. The four CJK rows share one, so a
    // regional variant other than the one asked for is still accepted.
    struct Want {
        Face face;
        const char* pattern;
        const char* family;
    };
    const Want wants[] = {{Latin, "Noto Sans", "Noto Sans"},
                          {Arabic, "Noto Sans Arabic", "Noto Sans Arabic"},
                          {CjkSc, "Noto Sans CJK SC", "Noto Sans CJK"},
                          {CjkJp, "Noto Sans CJK JP", "Noto Sans CJK"},
                          {CjkKr, "Noto Sans CJK KR", "Noto Sans CJK"},
                          {CjkTc, "Noto Sans CJK TC", "Noto Sans CJK"},
                          {Fallback, "DejaVu Sans", "DejaVu Sans"}};
    int found = 0;
    // style is a bit mask: 1 is bold, 2 italic, 3 both. It has to count upwards, because the
    // italic passes copy from the upright row of the same weight, and bold from the regular row,
    // both filled earlier.
    for (int style = 0; style < 4; ++style) {
        const bool bold = style & 1, italic = style & 2;
        for (const Want& w : wants) {
            const std::string pattern =
                std::string(w.pattern) + (bold ? ":bold" : "") + (italic ? ":italic" : "");
            auto [file, index] = FindFont(pattern.c_str(), w.family);
            if (italic) {
                // Fontconfig answers an italic request with the upright file when the family has
                // no italic one; only Latin-like scripts read well slanted by the rasterizer.
                const FaceFile& upright = files[style & 1][w.face];
                if (file.empty() || (file == upright.file && index == upright.index)) {
                    files[style][w.face] = upright;
                    // The flag makes Font apply a slant to the upright file; Arabic and CJK faces
                    // stay upright.
                    files[style][w.face].slanted = w.face == Latin || w.face == Fallback;
                    continue;
                }
            } else if (file.empty() && bold) {
                files[1][w.face] = files[0][w.face];  // no bold face: the regular one
                continue;
            }
            files[style][w.face] = {file, index};
            if (!file.empty() && style == 0) ++found;
            // Only the regular style gets here with an empty file, since the branches above deal
            // with bold and italic misses, so one pass of Init warns once about each missing face.
            if (file.empty()) Log::Warning("TextService: no font for {}", w.pattern);
        }
    }
    if (found == 0) {
        Log::Error("TextService: no usable font found through fontconfig");
        return false;
    }
    // SDL_ttf is started last, so the failures above have no TTF_Quit to balance.
    if (TTF_Init() != 0) {
        Log::Error("TextService: SDL_ttf does not start: {}", TTF_GetError());
        return false;
    }
    ready = true;
    return true;
}

// Works through Preference, so it takes effect at the next layout; runs already returned keep the
// faces they were given.
void TextService::SetLanguage(std::string code) {
    language = std::move(code);
}

// One handle serves all sizes of a face and style and is resized on demand. A returned pointer
// therefore holds the size asked for only until the next call for the same face and style with
// another size.
TTF_Font* TextService::Font(Face face, int pixelSize, Style style) {
    const auto key = std::make_pair(static_cast<int>(face), style.Index());
    if (auto it = fonts.find(key); it != fonts.end()) {
        OpenFont& open = it->second;
        if (open.font && open.pixelSize != pixelSize) {
            if (TTF_SetFontSize(open.font, pixelSize) != 0) {
                Log::Error("TextService: cannot set size {}: {}", pixelSize, TTF_GetError());
                return nullptr;
            }
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    const FaceFile& f = files[style.Index()][face];
    TTF_Font* font = nullptr;
    if (!f.file.empty()) {
        font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
        if (!font) Log::Error("TextService: cannot open {}: {}", f.file, TTF_GetError());
        if (font && f.slanted) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
        // Unhinted: a language switch rendered its texts twice as fast without the TrueType
        // hinting programs run for every glyph at every size, and at the game's sizes (24 px
        // and up) the letters look the same.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    // A font that could not be opened is stored as null, so the failure is logged once and the
    // file is not tried again.
    fonts.emplace(key, OpenFont{font, pixelSize});
    return font;
}

std::vector<TextService::Face> TextService::Preference(char32_t c) const {
    // The codes are compared whole, so any other code leaves the simplified Chinese face in place.
    Face cjk = CjkSc;
    if (language == "ja")
        cjk = CjkJp;
    else if (language == "ko")
        cjk = CjkKr;
    else if (language == "zh-Hant")
        cjk = CjkTc;
    // Hangul and kana put their own face ahead of the language's, so Korean words look the same
    // under a Japanese setting. Han characters are shared between the languages and follow the
    // setting instead.
    if (IsHangul(c)) return {CjkKr, cjk, Fallback};
    if (IsKana(c)) return {CjkJp, cjk, Fallback};
    if (IsHan(c) || IsCjkPunct(c)) return {cjk, CjkSc, Fallback};
    if (IsArabic(c)) return {Arabic, Fallback, Latin};
    return {Latin, Fallback, Arabic, cjk};
}

TextService::Face TextService::Pick(char32_t c, int size, Style style, Face current,
                                    bool haveCurrent) {
    if (haveCurrent && IsNeutral(c)) {
        if (TTF_Font* f = Font(current, size, style); f && TTF_GlyphIsProvided32(f, c))
            return current;
    }
    const std::vector<Face> order = Preference(c);
    for (Face face : order) {
        if (TTF_Font* f = Font(face, size, style); f && TTF_GlyphIsProvided32(f, c)) return face;
    }
    // No face has the glyph, so the first one that opens is taken and draws its missing-glyph
    // mark. Latin is returned even when nothing opens, which is why callers check Font for null.
    for (Face face : order) {
        if (Font(face, size, style)) return face;
    }
    return Latin;
}

std::vector<TextRun> TextService::Layout(std::string_view utf8Line, int pixelSize, bool bold,
                                         bool italic) {
    const Style style{bold, italic};
    std::vector<TextRun> runs;
    if (!ready || utf8Line.empty() || pixelSize <= 0) return runs;
    const std::u32string text = DecodeUtf8(utf8Line);
    const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // With this value the first strongly directional character decides the paragraph's base
    // direction, so a line that opens in Arabic runs from right to left.
    FriBidiParType base = FRIBIDI_PAR_ON;
    // Zero means fribidi failed; the line is then treated as plain left to right.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                             levels.data())) {
        std::fill(levels.begin(), levels.end(), 0);
    }

    // Logical runs of one level and one face.
    struct Piece {
        // A half-open range of text, counted in characters and not in UTF-8 bytes.
        size_t start, end;
        int level;
        Face face;
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i < text.size(); ++i) {
        // A change of level ends the run, because direction is set for a whole run. Pick is then
        // told there is no current face, so a neutral character there chooses its face afresh.
        const bool haveCurrent = !pieces.empty() && pieces.back().level == levels[i];
        const Face face =
            Pick(text[i], pixelSize, style, haveCurrent ? pieces.back().face : Latin, haveCurrent);
        if (haveCurrent && pieces.back().face == face) {
            pieces.back().end = i + 1;
        } else {
            pieces.push_back({i, i + 1, levels[i], face});
        }
    }
    // Visual order: from the highest level down to the lowest odd one, reverse each stretch of
    // runs at that level or above.
    std::vector<size_t> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // 255 is above any level fribidi gives, so a line without an odd level never enters the
    // reversing loop.
    int maxLevel = 0, minOdd = 255;
    for (const Piece& p : pieces) {
        maxLevel = std::max(maxLevel, p.level);
        if (p.level % 2) minOdd = std::min(minOdd, p.level);
    }
    // Runs A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, then level 1 reverses B C D,
    // giving A D C B E.
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            if (pieces[order[i]].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && pieces[order[j]].level >= level) ++j;
            std::reverse(order.begin() + static_cast<long>(i),
                         order.begin() + static_cast<long>(j));
            i = j;
        }
    }
    // Positions add up in visual order from the left edge, so the widths of all the runs make the
    // line's width.
    int x = 0;
    for (size_t idx : order) {
        const Piece& p = pieces[idx];
        TextRun run;
        run.text = EncodeUtf8(std::u32string_view(text).substr(p.start, p.end - p.start));
        run.face = kFaceNames[p.face];
        run.rightToLeft = p.level % 2 == 1;
        run.x = x;
        if (TTF_Font* f = Font(p.face, pixelSize, style)) {
            // Direction and script stay on the shared handle from whatever used it last, so they
            // are set before each measurement. RenderLine sets the same two before drawing, which
            // keeps the drawn width equal to the one measured here.
            TTF_SetFontDirection(f, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(
                f, ScriptOf(std::u32string_view(text).substr(p.start, p.end - p.start)));
            int w = 0, h = 0;
            if (TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0) run.width = w;
        }
        x += run.width;
        runs.push_back(std::move(run));
    }
    return runs;
}

// Taken from the Latin face whatever script the text is in, so lines stay evenly spaced. The
// fallback face is next, and pixelSize itself when neither opens or Init has not succeeded.
int TextService::LineHeight(int pixelSize, bool bold, bool italic) {
    TTF_Font* f = ready ? Font(Latin, pixelSize, {bold, italic}) : nullptr;
    if (!f) f = ready ? Font(Fallback, pixelSize, {bold, italic}) : nullptr;
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int TextService::Ascent(int pixelSize, bool bold, bool italic) {
    TTF_Font* f = ready ? Font(Latin, pixelSize, {bold, italic}) : nullptr;
    if (!f) f = ready ? Font(Fallback, pixelSize, {bold, italic}) : nullptr;
    return f ? TTF_FontAscent(f) : pixelSize;
}

glm::ivec2 TextService::Measure(std::string_view utf8, int pixelSize, bool bold, bool italic) {
    if (!ready) return {0, 0};
    int width = 0, lines = 0;
    size_t start = 0;
    // Running up to and including the size makes empty text count as one line and a final newline
    // add another: "a\n" goes round with start 0 and 2 and gives two lines.
    while (start <= utf8.size()) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        int w = 0;
        for (const TextRun& r : Layout(utf8.substr(start, end - start), pixelSize, bold, italic))
            w += r.width;
        width = std::max(width, w);
        ++lines;
        start = end + 1;
    }
    return {width, lines * LineHeight(pixelSize, bold, italic)};
}

void TextService::RenderLine(std::string_view line, int pixelSize, Style style, TextBitmap& out,
                             int top, bool alignRight) {
    std::vector<TextRun> runs = Layout(line, pixelSize, style.bold, style.italic);
    int lineWidth = 0;
    for (const TextRun& r : runs) lineWidth += r.width;
    // Render passes a bitmap as wide as the widest line, so this is not negative there: a 60 px
    // line in a 100 px bitmap starts at 40.
    const int left = alignRight ? out.width - lineWidth : 0;
    // Baselines line up on the Latin face's ascent.
    TTF_Font* latin = Font(Latin, pixelSize, style);
    const int ascent = latin ? TTF_FontAscent(latin) : pixelSize;
    for (const TextRun& r : runs) {
        Face face = Latin;
        for (int f = 0; f < FaceCount; ++f) {
            if (r.face == kFaceNames[f]) face = static_cast<Face>(f);
        }
        TTF_Font* font = Font(face, pixelSize, style);
        if (!font || r.text.empty()) continue;
        TTF_SetFontDirection(font, r.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, ScriptOf(DecodeUtf8(r.text)));
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        // Puts alpha in the top byte of each 32-bit pixel, where the shift below reads it.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) continue;
        // A face with an ascent of 20 beside a Latin ascent of 24 starts 4 px lower, which brings
        // both baselines to the same row.
        const int dy = top + ascent - TTF_FontAscent(font);
        const int dx = left + r.x;
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            const int oy = dy + y;
            // A face with a greater ascent than the Latin one can start above the first line, and
            // a deeper one can run past the last, so the rows are cut to the bitmap.
            if (oy < 0 || oy >= out.height) continue;
            // pitch is in bytes and can be more than four times the width, so rows are found
            // through it.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const int ox = dx + x;
                if (ox < 0 || ox >= out.width) continue;
                uint8_t& dst = out.alpha[static_cast<size_t>(oy) * out.width + ox];
                // Keeping the larger value stops the empty margin of one run from erasing the edge
                // of a neighbour it overlaps.
                dst = std::max<uint8_t>(dst, static_cast<uint8_t>(row[x] >> 24));
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
}

TextBitmap TextService::Render(std::string_view utf8, int pixelSize, bool bold, bool italic,
                               bool alignRight) {
    TextBitmap out;
    const glm::ivec2 size = Measure(utf8, pixelSize, bold, italic);
    // Empty text, text of newlines alone and a service that is not ready all measure zero on some
    // axis and give an empty bitmap.
    if (size.x <= 0 || size.y <= 0) return out;
    out.width = size.x;
    out.height = size.y;
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    const int lineHeight = LineHeight(pixelSize, bold, italic);
    size_t start = 0;
    int top = 0;
    // Splits the text exactly as Measure does, so the rows drawn are the rows the bitmap was sized
    // for; the two loops have to change together.
    while (start <= utf8.size()) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        RenderLine(utf8.substr(start, end - start), pixelSize, {bold, italic}, out, top,
                   alignRight);
        top += lineHeight;
        start = end + 1;
    }
    return out;
}

bool TextService::Covers(std::string_view utf8, int pixelSize, bool bold, bool italic) {
    if (!ready) return false;
    // The text is laid out as a single line, without the splitting at newlines that Measure does.
    // Empty text gives no runs and counts as covered.
    for (const TextRun& r : Layout(utf8, pixelSize, bold, italic)) {
        Face face = Latin;
        for (int f = 0; f < FaceCount; ++f) {
            if (r.face == kFaceNames[f]) face = static_cast<Face>(f);
        }
        TTF_Font* font = Font(face, pixelSize, {bold, italic});
        for (char32_t c : DecodeUtf8(r.text)) {
            // Pick hands out a face even when none has the glyph, so each character is checked
            // again against the face its run ended up with.
            if (!font || !TTF_GlyphIsProvided32(font, c)) return false;
        }
    }
    return true;
}
