#pragma once
// GlUiAtlas: keeps the interface's smaller pictures in one 2048 x 2048 texture and rendered
// text (whole shaped lines from TextService, and their outlines) in a second, one-channel
// 2048 x 1024 texture, so a screen of images and texts draws from two textures in few batches.
// Entries are packed in shelves.
// Pictures: a full sheet declines the next picture, which is drawn from its own texture, so a
// screen with more pictures than the sheet holds does not empty and refill it every frame. A
// frame that had to decline starts the next one with an empty picture sheet if it holds
// pictures that frame did not use, so what is shown now takes the place of what was shown
// before. Pictures larger than kMaxPicture on a side are not taken.
// Texts come and go far more often than pictures (counters, languages), so they live apart and
// a text never pushes a picture out. When the text sheet is full it is compacted: the texts
// drawn this frame or the one before are moved up from a copy kept in memory, the rest are
// dropped, and only if that still leaves no room does it start empty. Whoever draws from it is
// told first, so what was batched from the old places is drawn before they are written over.
// A text whose size changes from frame to frame (a view scaling open) would render a new entry
// every frame: a size not asked for in the frame before is drawn scaled from a rendered size of
// the same text within kNearSize that the frame before used, and rendered at its own size once
// it is asked for two frames running.
// Rendering a text is new work, paid for from the frame's work budget when one is given: a
// text the budget has no room for is drawn as nothing this frame and asked for again in the
// next. An outlined text is rendered once for its outline and its fill. Needs the GL context;
// main thread only.
#include "platform/render/gles/AtlasShelves.h"
#include "platform/render/gles/FrameWorkBudget.h"
#include "platform/render/gles/PictureFile.h"
#include "platform/render/text/TextService.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class GlUiAtlas {
public:
    struct Entry {
        uint32_t texture = 0;      // the sheet it is on
        glm::vec2 uv0{0}, uv1{0};  // top-left and bottom-right texture coordinates
        glm::ivec2 at{0};          // top-left pixel on its sheet
        glm::ivec2 size{0};        // pixels
        glm::ivec2 origin{0};      // outlines: top-left from the text's top-left, x right, y down
        uint64_t lastFrame = 0;    // the last frame that asked for it
    };
    static constexpr int kPictureSize = 2048;
    static constexpr int kTextWidth = 2048, kTextHeight = 1024;
    static constexpr int kMaxPicture = 512;
    static constexpr float kNearSize = 1.2f;
    // A text's entry and the scale to draw it at (1 when rendered at the size asked for).
    struct Look {
        const Entry* entry;
        float scale = 1;
    };

    GlUiAtlas();
    ~GlUiAtlas();
    GlUiAtlas(const GlUiAtlas&) = delete;
    GlUiAtlas& operator=(const GlUiAtlas&) = delete;

    // Before each frame's first ask.
    void BeginFrame();
    // What pays for rendering texts; null (the default) renders each when asked.
    void SetWorkBudget(FrameWorkBudget* budget) { workBudget = budget ? budget : &unlimited; }
    // Makes both sheets now rather than on first use.
    void EnsureTextures();

    // The text's place, rendering it when needed; size 0 when nothing is drawn. Each style
    // (bold, italic) of a text has its own entry.
    Look Get(TextService& text, const std::string& utf8, int pixelSize, bool bold, bool italic,
             bool alignRight);
    // The outline of that text for these four pixel offsets (x right, y down), as one coverage
    // picture; size 0 when nothing is drawn. Drawn scaled, its origin scales too.
    Look GetOutline(TextService& text, const std::string& utf8, int pixelSize, bool bold,
                    bool italic, const std::array<glm::ivec2, 4>& offsets);
    // A picture file's place; size 0 when it is too large or unreadable (draw it on its own).
    // Read through `source`, which may hold it read ahead.
    const Entry& GetPicture(const std::string& file, PictureReadAhead& source);
    bool Holds(const std::string& file) const { return pictures.count(file) > 0; }
    // Whether a picture read so far has no see-through texel.
    bool Opaque(const std::string& file) const { return opaquePictures.count(file) > 0; }
    // A small white block on the picture sheet, for plain-colour elements drawn in its batch.
    const Entry& White();
    uint32_t PictureTexture() const { return pictureTexture; }
    uint32_t TextTexture() const { return textTexture; }
    // Called just before entries on a sheet move or are dropped; null for none.
    void SetBeforeReset(std::function<void()> callback) { beforeReset = std::move(callback); }
    size_t Count() const { return pictures.size() + texts.size() + outlines.size(); }
    // Times the picture sheet was emptied since it was made.
    int Resets() const { return pictureResets; }
    // Times the text sheet was compacted, and of those the times nothing could be kept.
    int TextCompactions() const { return textCompactions; }
    int TextResets() const { return textResets; }

private:
    static constexpr int kPad = 2;
    void ResetPictures();
    // With `mayReset` false a full sheet declines instead of starting over.
    bool UploadPicture(int w, int h, const uint8_t* rgba, Entry& e, bool mayReset);
    bool UploadCoverage(const TextBitmap& bitmap, Entry& e);
    // Room for w x h on the text sheet, compacting it (or at worst emptying it) when full.
    bool PlaceText(int w, int h, glm::ivec2& at);
    void CompactTexts();
    // Empties the text sheet, its copy and the texture alike.
    void DropAllTexts();
    void UploadTextSheet();
    void SetPlace(Entry& e, glm::ivec2 at, glm::ivec2 size, float sheetW, float sheetH);
    const Entry& Used(Entry& e) {
        e.lastFrame = frame;
        return e;
    }
    bool Recent(const Entry& e) const { return e.lastFrame + 1 >= frame; }
    // Sizes of texts asked for without an entry of their own, by text, size, style and kind
    // (plain, right-aligned, outline): a size with an entry needs no record.
    using Asked = std::tuple<std::string, int, bool, bool, int>;
    // Whether this size of the text should be rendered now rather than drawn from a near one.
    bool Settled(const Asked& asked);
    template <typename Map, typename Same>
    Look NearSize(Map& map, const std::string& utf8, int pixelSize, Same sameStyle);

    uint32_t pictureTexture = 0, textTexture = 0;
    AtlasShelves pictureShelves{kPictureSize, kPictureSize, kPad};
    AtlasShelves textShelves{kTextWidth, kTextHeight, kPad};
    std::vector<uint8_t> textCopy;  // what the text sheet holds, for compacting it
    std::map<std::string, Entry> pictures;
    Entry white;
    std::map<std::tuple<std::string, int, bool, bool, bool>, Entry> texts;
    std::map<std::tuple<std::string, int, bool, bool, std::array<int, 8>>, Entry> outlines;
    std::set<Asked> askedNow, askedBefore;
    // Texts rendered this frame for their outlines, kept for their fills.
    std::map<std::tuple<std::string, int, bool, bool>, TextBitmap> renderedNow;
    FrameWorkBudget unlimited;
    FrameWorkBudget* workBudget = &unlimited;
    std::set<std::string> rejected, opaquePictures;
    std::map<std::string, glm::ivec2> pictureSizes;
    std::function<void()> beforeReset;
    uint64_t frame = 1;
    bool declined = false;  // a picture did not fit during this frame
    int pictureResets = 0, textCompactions = 0, textResets = 0;
};
