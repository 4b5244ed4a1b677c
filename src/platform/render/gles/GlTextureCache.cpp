/*
 * Loads picture files into GL textures on first request and keeps them by file name, counting an
 * estimate of their GPU bytes. Get stamps an entry with the current frame number; BeginFrame
 * advances that number and uses the stamps to choose what to delete when the total is over budget.
 * Create makes the textures but leaves them out of this accounting.
 */
#include "platform/render/gles/GlTextureCache.h"

#include "platform/log/Log.h"
#include "platform/render/gles/MipChain.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

GlTextureCache::~GlTextureCache() {
    for (auto& [file, t] : textures) {
        if (t.id) glDeleteTextures(1, &t.id);
    }
}

uint32_t GlTextureCache::Create(int width, int height, const unsigned char* pixels, bool mipmaps,
                                bool coverage) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // One-byte rows can have any length. At GL's default alignment of 4, a row of 5 bytes would be
    // read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        // The smaller levels are uploaded as RGBA8, which would not match a one-channel level 0.
        mipmaps = false;
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // Level 0 is uploaded above, so the chain starts at 1.
        int level = 0;
        for (const MipLevel& m : BuildMipChain(width, height, pixels))
            glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, m.width, m.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, m.rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return tex;
}

void GlTextureCache::BeginFrame() {
    ++frame;
    if (bytes <= budget) return;
    std::vector<std::map<std::string, Texture>::iterator> idle;
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        // Unreadable files stay, so they are reported once.
        if (it->second.id && it->second.lastFrame + idleFrames < frame) idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
        return a->second.lastFrame < b->second.lastFrame;
    });
    // Erasing from a map leaves its other iterators valid. The name must be used for `opaque`
    // before its own node goes.
    for (auto it : idle) {
        if (bytes <= budget) break;
        glDeleteTextures(1, &it->second.id);
        bytes -= it->second.bytes;
        opaque.erase(it->first);
        textures.erase(it);
    }
}

uint32_t GlTextureCache::Get(const std::string& file) {
    if (auto it = textures.find(file); it != textures.end()) {
        it->second.lastFrame = frame;
        return it->second.id;
    }
    const DecodedPicture picture = ahead.Take(file);
    Texture t;
    t.lastFrame = frame;
    if (picture.rgba.empty()) {
        Log::Error("GlTextureCache: cannot read {}: {}", file, picture.error);
    } else {
        if (picture.opaque) opaque.insert(file);
        t.id = Create(picture.width, picture.height, picture.rgba.data(), true);
        // A 256 x 256 picture has 262144 bytes and counts as 349525.
        t.bytes = picture.rgba.size() * 4 / 3;  // with its smaller levels
        bytes += t.bytes;
    }
    // A failed file is stored too, with id 0 and no bytes, so later calls return 0 without reading
    // or logging again.
    textures.emplace(file, t);
    return t.id;
}
