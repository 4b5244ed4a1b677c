#pragma once
// GlTextureCache: GPU textures of sprite image files, loaded on first use. Textures no frame
// has drawn for kIdleFrames are given back, oldest first, while the cache holds more than its
// budget of pixels: each level brings pictures of its own, and a long evening's play would
// otherwise keep every one of them. A texture id is good for the frame that got it. A file
// that cannot be read logs one error and gives texture 0 (drawn as nothing) from then on.
// Needs the GL context; main thread.
#include "platform/render/gles/PictureFile.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

class GlTextureCache {
public:
    static constexpr size_t kBudgetBytes = 24 << 20;
    static constexpr uint64_t kIdleFrames = 600;  // ten seconds at 60 frames a second

    explicit GlTextureCache(size_t budgetBytes = kBudgetBytes, uint64_t idleFrames = kIdleFrames)
        : budget(budgetBytes), idleFrames(idleFrames) {}
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Before each frame's first Get: gives back what has been idle too long, if over budget.
    void BeginFrame();
    uint32_t Get(const std::string& file);
    // A texture made from RGBA pixels in memory, owned by the caller. With `coverage` the pixels
    // are one byte each, read back as that byte in every channel (premultiplied white), and
    // there are no mipmaps.
    static uint32_t Create(int width, int height, const unsigned char* pixels, bool mipmaps,
                           bool coverage = false);
    size_t Count() const { return textures.size(); }
    // Pixels held on the GPU, smaller levels included.
    size_t Bytes() const { return bytes; }
    bool Holds(const std::string& file) const { return textures.count(file) > 0; }
    // Where pictures come from: what a frame read ahead, or the file.
    PictureReadAhead& ReadAhead() { return ahead; }
    // Whether a file loaded so far has no see-through texel.
    bool Opaque(const std::string& file) const { return opaque.count(file) > 0; }

private:
    struct Texture {
        uint32_t id = 0;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };
    size_t budget;
    uint64_t idleFrames;
    uint64_t frame = 0;
    size_t bytes = 0;
    std::map<std::string, Texture> textures;
    std::set<std::string> opaque;
    PictureReadAhead ahead;
};
