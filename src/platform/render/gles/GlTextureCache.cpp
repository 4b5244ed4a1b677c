#include "platform/render/gles/GlTextureCache.h"

#include "platform/log/Log.h"
#include "platform/render/gles/MipChain.h"

#include <GLES3/gl3.h>

GlTextureCache::~GlTextureCache() {
    for (auto& [file, tex] : textures) {
        if (tex) glDeleteTextures(1, &tex);
    }
}

uint32_t GlTextureCache::Create(int width, int height, const unsigned char* pixels, bool mipmaps,
                                bool coverage) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        mipmaps = false;
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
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

uint32_t GlTextureCache::Get(const std::string& file) {
    if (auto it = textures.find(file); it != textures.end()) return it->second;
    const DecodedPicture picture = ahead.Take(file);
    GLuint tex = 0;
    if (picture.rgba.empty()) {
        Log::Error("GlTextureCache: cannot read {}: {}", file, picture.error);
    } else {
        if (picture.opaque) opaque.insert(file);
        tex = Create(picture.width, picture.height, picture.rgba.data(), true);
    }
    textures.emplace(file, tex);
    return tex;
}
