/*
 * Renders a text on its first request, packs the bitmap into a shared texture and returns where it
 * lies; later requests with the same text, size, boldness and alignment are answered from the map.
 * Placing moves left to right along a shelf and then down to a new one. When no room is left, the
 * map and the shelf position are reset together and packing starts again at the top.
 */
#include "platform/render/gles/GlTextAtlas.h"

#include <GLES3/gl3.h>

#include <vector>

GlTextAtlas::~GlTextAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

void GlTextAtlas::Reset() {
    entries.clear();
    shelfX = shelfY = shelfHeight = 0;
}

// Leaves `at` unset on failure. With a pad of 2 the largest side accepted is 2046. At shelfX 1900
// a width of 200 needs 2102, so it opens a new shelf; if the old one began at 0 and was 30 high,
// the new one begins at 32.
bool GlTextAtlas::Place(int w, int h, glm::ivec2& at) {
    constexpr int kPad = 2;
    if (w + kPad > kSize || h + kPad > kSize) return false;
    if (shelfX + w + kPad > kSize) {
        shelfY += shelfHeight + kPad;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + h + kPad > kSize) return false;
    at = {shelfX, shelfY};
    shelfX += w + kPad;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

// The reference points into the map, so it holds only until a later call resets the atlas.
const GlTextAtlas::Entry& GlTextAtlas::Get(TextService& text, const std::string& utf8,
                                           int pixelSize, bool bold, bool alignRight) {
    static const Entry kNone;
    const auto key = std::make_tuple(utf8, pixelSize, bold, alignRight);
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    if (!texture) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const TextBitmap bitmap = text.Render(utf8, pixelSize, bold, alignRight);
    if (bitmap.width <= 0 || bitmap.height <= 0) return kNone;
    glm::ivec2 at;
    if (!Place(bitmap.width, bitmap.height, at)) {
        // Full: start over. Text already drawn from the old places this frame may show wrong
        // pixels for that one frame.
        Reset();
        if (!Place(bitmap.width, bitmap.height, at)) return kNone;
    }
    // White, premultiplied: the coverage goes in every channel.
    std::vector<uint8_t> rgba(bitmap.alpha.size() * 4);
    // A coverage of 128 becomes the texel 128, 128, 128, 128.
    for (size_t i = 0; i < bitmap.alpha.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = bitmap.alpha[i];
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
    Entry e;
    e.size = {bitmap.width, bitmap.height};
    e.uv0 = glm::vec2(at) / static_cast<float>(kSize);
    e.uv1 = glm::vec2(at + e.size) / static_cast<float>(kSize);
    return entries.emplace(key, e).first->second;
}
