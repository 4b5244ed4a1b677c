#include "platform/render/gles/GlUiAtlas.h"

#include <GLES3/gl3.h>

#include <stb/stb_image.h>

#include <vector>

GlUiAtlas::~GlUiAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

void GlUiAtlas::Reset() {
    entries.clear();
    shelfX = shelfY = shelfHeight = 0;
}

bool GlUiAtlas::Place(int w, int h, glm::ivec2& at) {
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

void GlUiAtlas::EnsureTexture() {
    if (texture) return;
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

const GlUiAtlas::Entry* GlUiAtlas::Upload(const std::tuple<std::string, int, bool, bool>& key,
                                          int w, int h, const std::vector<uint8_t>& rgba) {
    EnsureTexture();
    glm::ivec2 at;
    if (!Place(w, h, at)) {
        // Full: start over. Anything already drawn from the old places this frame may show wrong
        // pixels for that one frame.
        Reset();
        if (!Place(w, h, at)) return nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Entry e;
    e.size = {w, h};
    // The padding around each entry is transparent, so filtering at the edges fades to nothing
    // rather than into a neighbour.
    e.uv0 = glm::vec2(at) / static_cast<float>(kSize);
    e.uv1 = glm::vec2(at + e.size) / static_cast<float>(kSize);
    return &entries.emplace(key, e).first->second;
}

const GlUiAtlas::Entry& GlUiAtlas::Get(TextService& text, const std::string& utf8, int pixelSize,
                                       bool bold, bool alignRight) {
    static const Entry kNone;
    const auto key = std::make_tuple(utf8, pixelSize, bold, alignRight);
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    const TextBitmap bitmap = text.Render(utf8, pixelSize, bold, alignRight);
    if (bitmap.width <= 0 || bitmap.height <= 0) return kNone;
    // White, premultiplied: the coverage goes in every channel.
    std::vector<uint8_t> rgba(bitmap.alpha.size() * 4);
    for (size_t i = 0; i < bitmap.alpha.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = bitmap.alpha[i];
    }
    const Entry* e = Upload(key, bitmap.width, bitmap.height, rgba);
    return e ? *e : kNone;
}

const GlUiAtlas::Entry& GlUiAtlas::GetPicture(const std::string& file) {
    static const Entry kNone;
    // Pictures are keyed apart from texts by a size of -1.
    const auto key = std::make_tuple(file, -1, false, false);
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    if (auto it = rejected.find(file); it != rejected.end()) return kNone;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file.c_str(), &w, &h, &channels) || w > kMaxPicture || h > kMaxPicture) {
        rejected.insert(file);
        return kNone;
    }
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        rejected.insert(file);
        return kNone;
    }
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * rgba[i + 3] + 127) / 255);
    }
    const Entry* e = Upload(key, w, h, rgba);
    return e ? *e : kNone;
}

const GlUiAtlas::Entry& GlUiAtlas::White() {
    static const Entry kNone;
    const auto key = std::make_tuple(std::string(), -2, false, false);
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    const std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    const Entry* e = Upload(key, 8, 8, rgba);
    return e ? *e : kNone;
}
