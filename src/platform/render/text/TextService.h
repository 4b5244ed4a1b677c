#pragma once
// TextService: lays out and rasterizes text in any of the game's eleven languages. A line is cut
// into runs by bidirectional level (FriBiDi) and by font coverage: each run gets the first face
// that has its glyphs (Noto Sans for Latin, Noto Sans Arabic, the Noto Sans CJK face of the
// current language for Han, the Japanese face for kana and the Korean one for Hangul, DejaVu for
// the rest), is shaped by SDL_ttf's HarfBuzz with its script and direction, and runs are placed
// in visual order. Fonts are found through fontconfig.
// Italic text uses the face's own italic file where fontconfig has one (Noto Sans Italic, DejaVu
// Sans Oblique); Latin and fallback faces without one are slanted by SDL_ttf. Arabic and CJK have
// no italic faces and stay upright.
// Main thread only. Init fails (false, one error) when no font can be found; Measure and Render
// then give empty results. A character no face covers is drawn with the first face (a box).
#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// Coverage only (white text); the caller tints it. Rows top to bottom.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// One piece of a laid-out line, in visual order from the left.
struct TextRun {
    std::string text;  // UTF-8, logical order
    std::string face;  // "NotoSans", "NotoSansArabic", "NotoSansCJK-JP", ...
    bool rightToLeft = false;
    int x = 0;  // left edge within the line, pixels
    int width = 0;
};

class TextService {
public:
    TextService();
    ~TextService();
    TextService(const TextService&) = delete;
    TextService& operator=(const TextService&) = delete;

    [[nodiscard]] bool Init();
    bool Ready() const { return ready; }
    // Which CJK face Han characters use: "ja", "ko", "zh-Hant", anything else simplified Chinese.
    void SetLanguage(std::string code);
    const std::string& Language() const { return language; }

    // Size of the text in pixels at `pixelSize` (lines split at '\n'; the widest line wins).
    glm::ivec2 Measure(std::string_view utf8, int pixelSize, bool bold = false,
                       bool italic = false);
    // Line height at this size, and the distance from a line's top to its baseline.
    int LineHeight(int pixelSize, bool bold = false, bool italic = false);
    int Ascent(int pixelSize, bool bold = false, bool italic = false);
    // The runs of one line (no '\n'), placed.
    std::vector<TextRun> Layout(std::string_view utf8Line, int pixelSize, bool bold = false,
                                bool italic = false);
    // True when every character has a glyph in the face its run was given (no boxes drawn).
    bool Covers(std::string_view utf8, int pixelSize, bool bold = false, bool italic = false);
    // Rasterizes the text; lines are left-aligned, or right-aligned when `alignRight`.
    TextBitmap Render(std::string_view utf8, int pixelSize, bool bold = false, bool italic = false,
                      bool alignRight = false);

    // Fonts opened so far: at most one per face and style, whatever the sizes asked for.
    size_t OpenFonts() const { return fonts.size(); }

    // The installed service (may be null: headless runs measure with a fixed-width estimate).
    static TextService* Current();
    static void Install(TextService* service);

private:
    enum Face { Latin, Arabic, CjkSc, CjkJp, CjkKr, CjkTc, Fallback, FaceCount };
    struct FaceFile {
        std::string file;
        long index = 0;
        bool slanted = false;  // no italic file: SDL_ttf slants the upright one
    };
    // The style of a run: files are kept per style, index bold + 2 * italic.
    struct Style {
        bool bold = false;
        bool italic = false;
        int Index() const { return (bold ? 1 : 0) + (italic ? 2 : 0); }
    };
    // The face in that style, set to `pixelSize`. Each face file is opened once per style and
    // resized on demand: a font opened per size maps its file again and loads its tables
    // again, and the CJK collections are 20 MB each. The pointer holds that size until the
    // next call asks for another.
    TTF_Font* Font(Face face, int pixelSize, Style style);
    std::vector<Face> Preference(char32_t c) const;
    Face Pick(char32_t c, int pixelSize, Style style, Face current, bool haveCurrent);
    void RenderLine(std::string_view line, int pixelSize, Style style, TextBitmap& out, int top,
                    bool alignRight);

    bool ready = false;
    std::string language = "en";
    FaceFile files[4][FaceCount];
    struct OpenFont {
        TTF_Font* font = nullptr;  // null: the file would not open (asked once)
        int pixelSize = 0;
    };
    std::map<std::pair<int, int>, OpenFont> fonts;  // by face and style index
};

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
