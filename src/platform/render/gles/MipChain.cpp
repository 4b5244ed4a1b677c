#include "platform/render/gles/MipChain.h"

#include <algorithm>

namespace {
// An odd row or column left over folds into the block beside it, so a 3-wide level keeps all
// three source columns in its one texel rather than dropping the last.
MipLevel Halve(int sw, int sh, const uint8_t* src) {
    MipLevel out;
    out.width = std::max(1, sw / 2);
    out.height = std::max(1, sh / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const int y0 = y * 2;
        const int y1 = y == out.height - 1 ? sh : std::min(sh, y0 + 2);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * 2;
            const int x1 = x == out.width - 1 ? sw : std::min(sw, x0 + 2);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += src[(static_cast<size_t>(sy) * sw + sx) * 4 + c];
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            uint8_t* d = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}
}  // namespace

std::vector<MipLevel> BuildMipChain(int width, int height, const uint8_t* rgba) {
    std::vector<MipLevel> levels;
    int w = width, h = height;
    const uint8_t* src = rgba;
    while (w > 1 || h > 1) {
        levels.push_back(Halve(w, h, src));
        w = levels.back().width;
        h = levels.back().height;
        src = levels.back().rgba.data();
    }
    return levels;
}
