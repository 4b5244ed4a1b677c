#include "platform/render/gles/GlUiAtlas.h"

#include "platform/render/text/OutlineCoverage.h"

#include <GLES3/gl3.h>

#include <stb/stb_image.h>

#include <vector>

GlUiAtlas::~GlUiAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

void GlUiAtlas::Reset() {
    ++resets;
    entries.clear();
    outlines.clear();
    shelfX = shelfY = shelfHeight = 0;
}

bool GlUiAtlas::Fits(int w, int h) const {
    if (w + kPad > kSize || h + kPad > kSize) return false;
    // Where Place would put it: on this shelf, or on a new one below.
    const int y = shelfX + w + kPad <= kSize ? shelfY : shelfY + shelfHeight + kPad;
    return y + h + kPad <= kSize;
}

bool GlUiAtlas::Place(int w, int h, glm::ivec2& at) {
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

void GlUiAtlas::BeginFrame() {
    const bool hadToDecline = declined;
    declined = false;
    ++frame;
    if (!hadToDecline) return;
    auto stale = [&](const auto& map) {
        for (const auto& [key, e] : map)
            if (e.lastFrame + 1 < frame) return true;
        return false;
    };
    if (stale(entries) || stale(outlines)) Reset();
}

bool GlUiAtlas::Upload(int w, int h, const std::vector<uint8_t>& rgba, Entry& e, bool mayReset) {
    EnsureTexture();
    glm::ivec2 at;
    if (!Place(w, h, at)) {
        if (!mayReset) {
            declined = true;
            return false;
        }
        // Full: start over. Quads already batched from the old places are drawn first; GL
        // draws them with the texture as it was when they were issued.
        if (beforeReset) beforeReset();
        Reset();
        if (!Place(w, h, at)) return false;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    e.size = {w, h};
    // The padding around each entry is transparent, so filtering at the edges fades to nothing
    // rather than into a neighbour.
    e.uv0 = glm::vec2(at) / static_cast<float>(kSize);
    e.uv1 = glm::vec2(at + e.size) / static_cast<float>(kSize);
    e.lastFrame = frame;
    return true;
}

bool GlUiAtlas::UploadCoverage(const TextBitmap& bitmap, Entry& e) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    std::vector<uint8_t> rgba(bitmap.alpha.size() * 4);
    for (size_t i = 0; i < bitmap.alpha.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = bitmap.alpha[i];
    }
    return Upload(bitmap.width, bitmap.height, rgba, e, /*mayReset=*/true);
}

const GlUiAtlas::Entry& GlUiAtlas::Get(TextService& text, const std::string& utf8, int pixelSize,
                                       bool bold, bool italic, bool alignRight) {
    static const Entry kNone;
    const auto key = std::make_tuple(utf8, pixelSize, bold, italic, alignRight);
    if (auto it = entries.find(key); it != entries.end()) return Used(it->second);
    Entry e;
    if (!UploadCoverage(text.Render(utf8, pixelSize, bold, italic, alignRight), e)) return kNone;
    return entries.emplace(key, e).first->second;
}

const GlUiAtlas::Entry& GlUiAtlas::GetOutline(TextService& text, const std::string& utf8,
                                              int pixelSize, bool bold, bool italic,
                                              const std::array<glm::ivec2, 4>& offsets) {
    static const Entry kNone;
    std::array<int, 8> packed;
    for (size_t i = 0; i < offsets.size(); ++i) {
        packed[i * 2] = offsets[i].x;
        packed[i * 2 + 1] = offsets[i].y;
    }
    const auto key = std::make_tuple(utf8, pixelSize, bold, italic, packed);
    if (auto it = outlines.find(key); it != outlines.end()) return Used(it->second);
    const OutlineBitmap outline = BuildOutline(text.Render(utf8, pixelSize, bold, italic), offsets);
    Entry e;
    if (!UploadCoverage(outline.coverage, e)) return kNone;
    e.origin = outline.origin;
    return outlines.emplace(key, e).first->second;
}

const GlUiAtlas::Entry& GlUiAtlas::GetPicture(const std::string& file) {
    static const Entry kNone;
    // Pictures are keyed apart from texts by a size of -1.
    const auto key = std::make_tuple(file, -1, false, false, false);
    if (auto it = entries.find(key); it != entries.end()) return Used(it->second);
    if (auto it = rejected.find(file); it != rejected.end()) return kNone;
    auto known = pictureSizes.find(file);
    if (known == pictureSizes.end()) {
        int w = 0, h = 0, channels = 0;
        if (!stbi_info(file.c_str(), &w, &h, &channels) || w > kMaxPicture || h > kMaxPicture) {
            rejected.insert(file);
            return kNone;
        }
        known = pictureSizes.emplace(file, glm::ivec2(w, h)).first;
    }
    // Declined before it is read, so a picture that finds the atlas full costs nothing a frame.
    if (!Fits(known->second.x, known->second.y)) {
        declined = true;
        return kNone;
    }
    int w = 0, h = 0, channels = 0;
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
    Entry e;
    if (!Upload(w, h, rgba, e, /*mayReset=*/false)) return kNone;
    return entries.emplace(key, e).first->second;
}

const GlUiAtlas::Entry& GlUiAtlas::White() {
    static const Entry kNone;
    const auto key = std::make_tuple(std::string(), -2, false, false, false);
    if (auto it = entries.find(key); it != entries.end()) return Used(it->second);
    const std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    Entry e;
    if (!Upload(8, 8, rgba, e, /*mayReset=*/true)) return kNone;
    return entries.emplace(key, e).first->second;
}
