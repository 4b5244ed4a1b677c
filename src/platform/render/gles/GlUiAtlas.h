#pragma once
// GlUiAtlas: keeps rendered text (whole shaped lines from TextService), their outlines and the
// interface's smaller pictures in one 2048 x 2048 texture, so a screen of images and texts draws
// from a single texture in one batch. Entries are packed in shelves; when the texture is full it is
// emptied and refilled with what the next frames ask for; whoever draws from it is told first,
// so what was batched from the old places is drawn before they are written over. Pictures larger than kMaxPicture on a
// side are not taken (they keep their own texture). Needs the GL context; main thread only.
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
    };
    static constexpr int kSize = 2048;
    static constexpr int kMaxPicture = 512;

    GlUiAtlas() = default;
    ~GlUiAtlas();
    GlUiAtlas(const GlUiAtlas&) = delete;
    GlUiAtlas& operator=(const GlUiAtlas&) = delete;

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

private:
    bool Place(int w, int h, glm::ivec2& at);
    void EnsureTexture();
    bool Upload(int w, int h, const std::vector<uint8_t>& rgba, Entry& e);
    // White, premultiplied: the coverage goes in every channel.
    bool UploadCoverage(const TextBitmap& bitmap, Entry& e);
    void Reset();

    uint32_t texture = 0;
    std::map<std::tuple<std::string, int, bool, bool, bool>, Entry> entries;
    std::map<std::tuple<std::string, int, bool, bool, std::array<int, 8>>, Entry> outlines;
    std::set<std::string> rejected;
    std::function<void()> beforeReset;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};
