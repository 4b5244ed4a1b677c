#pragma once
// MipChain: the smaller levels of a premultiplied RGBA picture, each half the one before
// (rounded down, at least 1) down to 1 x 1, by averaging 2 x 2 blocks. Built on the CPU because
// a software GPU compiles a blit program for glGenerateMipmap the first time it meets each kind
// of texture, which stalled a screen's first frame for over 100 ms. Premultiplied texels may be
// averaged channel by channel, so edges do not darken.
#include <cstdint>
#include <vector>

struct MipLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Level 1 onwards (level 0 is the picture itself); empty for a 1 x 1 picture.
std::vector<MipLevel> BuildMipChain(int width, int height, const uint8_t* rgba);
