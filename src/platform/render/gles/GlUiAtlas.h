#pragma once
// GlUiAtlas: keeps rendered text (whole shaped lines from TextService), their outlines and the
// interface's smaller pictures in one 2048 x 2048 texture, so a screen of images and texts draws
// from a single texture in one batch. Entries are packed in shelves.
// When it is full: a text empties it and starts over (whoever draws from it is told first, so
// what was batched from the old places is drawn before they are written over); a picture is
// declined and drawn from its own texture, so a screen with more pictures than the atlas holds
// does not empty and refill it every frame. A frame that had to decline starts the next one
// with an empty atlas if the atlas holds entries that frame did not use, so what is shown now
// takes the place of what was shown before. Pictures larger than kMaxPicture on a side are not
// taken. Needs the GL context; main thread only.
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
        glm::vec2 uv0{0}, uv1{0};  // top-left and bottom-right texture coordinates
        glm::ivec2 size{0};        // pixels
        glm::ivec2 origin{0};      // outlines: top-left from the text's top-left, x right, y down
        uint64_t lastFrame = 0;    // the last frame that asked for it
    };
    static constexpr int kSize = 2048;
    static constexpr int kMaxPicture = 512;

    GlUiAtlas() = default;
    ~GlUiAtlas();
    GlUiAtlas(const GlUiAtlas&) = delete;
    GlUiAtlas& operator=(const GlUiAtlas&) = delete;

    // Before each frame's first ask.
    void BeginFrame();

    // The text's place in the atlas, rendering it on first use; size 0 when nothing is drawn.
    // Each style (bold, italic) of a text has its own entry.
    const Entry& Get(TextService& text, const std::string& utf8, int pixelSize, bool bold,
                     bool italic, bool alignRight);
    // The outline of that text for these four pixel offsets (x right, y down), as one coverage
    // picture; size 0 when nothing is drawn.
    const Entry& GetOutline(TextService& text, const std::string& utf8, int pixelSize, bool bold,
                            bool italic, const std::array<glm::ivec2, 4>& offsets);
    // A picture file's place; size 0 when it is too large or unreadable (draw it on its own).
    const Entry& GetPicture(const std::string& file);
    // A small white block, for plain-colour elements drawn in the same batch.
    const Entry& White();
    uint32_t Texture() const { return texture; }
    // Called just before the full texture is emptied; null for none.
    void SetBeforeReset(std::function<void()> callback) { beforeReset = std::move(callback); }
    size_t Count() const { return entries.size() + outlines.size(); }
    // Times the texture was emptied since it was made.
    int Resets() const { return resets; }

private:
    static constexpr int kPad = 2;
    bool Fits(int w, int h) const;
    bool Place(int w, int h, glm::ivec2& at);
    void EnsureTexture();
    // With `mayReset` false a full atlas declines instead of starting over.
    bool Upload(int w, int h, const std::vector<uint8_t>& rgba, Entry& e, bool mayReset);
    // White, premultiplied: the coverage goes in every channel.
    bool UploadCoverage(const TextBitmap& bitmap, Entry& e);
    void Reset();
    const Entry& Used(Entry& e) {
        e.lastFrame = frame;
        return e;
    }

    uint32_t texture = 0;
    std::map<std::tuple<std::string, int, bool, bool, bool>, Entry> entries;
    std::map<std::tuple<std::string, int, bool, bool, std::array<int, 8>>, Entry> outlines;
    std::set<std::string> rejected;
    std::map<std::string, glm::ivec2> pictureSizes;
    std::function<void()> beforeReset;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t frame = 1;
    bool declined = false;  // a picture did not fit during this frame
    int resets = 0;
};
