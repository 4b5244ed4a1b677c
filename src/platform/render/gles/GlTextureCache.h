#pragma once
#include "platform/render/gles/PictureFile.h"

// GlTextureCache: GPU textures of sprite image files, loaded on first use and kept until the
// cache dies (the game has a few hundred small pictures). A file that cannot be read logs one
// error and gives texture 0 (drawn as nothing) from then on. Needs the GL context; main thread.
#include <cstdint>
#include <map>
#include <set>
#include <string>

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    uint32_t Get(const std::string& file);
    // A texture made from RGBA pixels in memory, owned by the caller. With `coverage` the pixels
    // are one byte each, read back as that byte in every channel (premultiplied white), and
    // there are no mipmaps.
    static uint32_t Create(int width, int height, const unsigned char* pixels, bool mipmaps,
                           bool coverage = false);
    size_t Count() const { return textures.size(); }
    bool Holds(const std::string& file) const { return textures.count(file) > 0; }
    // Where pictures come from: what a frame read ahead, or the file.
    PictureReadAhead& ReadAhead() { return ahead; }
    // Whether a file loaded so far has no see-through texel.
    bool Opaque(const std::string& file) const { return opaque.count(file) > 0; }

private:
    std::map<std::string, uint32_t> textures;
    std::set<std::string> opaque;
    PictureReadAhead ahead;
};
