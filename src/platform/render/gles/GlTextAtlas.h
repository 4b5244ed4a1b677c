#pragma once
// GlTextAtlas: keeps rendered text (whole shaped lines from TextService) in one 2048 x 2048
// texture so that all text of a frame draws from a single texture, batched with the rest of the
// interface. Entries are packed in shelves; when the texture is full it is emptied and refilled
// with what the next frames ask for. Needs the GL context; main thread only.
#include "platform/render/text/TextService.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

class GlTextAtlas {
public:
    struct Entry {
        glm::vec2 uv0{0}, uv1{0};  // top-left and bottom-right texture coordinates
        glm::ivec2 size{0};        // pixels
    };
    static constexpr int kSize = 2048;

    GlTextAtlas() = default;
    ~GlTextAtlas();
    GlTextAtlas(const GlTextAtlas&) = delete;
    GlTextAtlas& operator=(const GlTextAtlas&) = delete;

    // The text's place in the atlas, rendering it on first use; size 0 when nothing is drawn.
    const Entry& Get(TextService& text, const std::string& utf8, int pixelSize, bool bold,
                     bool alignRight);
    uint32_t Texture() const { return texture; }
    size_t Count() const { return entries.size(); }

private:
    bool Place(int w, int h, glm::ivec2& at);
    void Reset();

    uint32_t texture = 0;
    std::map<std::tuple<std::string, int, bool, bool>, Entry> entries;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};
