/*
 * Blends a text's coverage once per offset into a float buffer big enough for all the copies, then
 * turns what they block into 8-bit coverage. The smallest offset on each axis becomes the buffer's
 * corner and is returned as origin.
 */
#include "platform/render/text/OutlineCoverage.h"

#include <algorithm>
#include <cmath>
#include <vector>

OutlineBitmap BuildOutline(const TextBitmap& text, std::span<const glm::ivec2> offsets) {
    OutlineBitmap out;
    if (offsets.empty() || text.width <= 0 || text.height <= 0) return out;
    glm::ivec2 lo = offsets[0], hi = offsets[0];
    for (glm::ivec2 o : offsets) {
        lo = glm::min(lo, o);
        hi = glm::max(hi, o);
    }
    // Offsets from -2 to 2 make a 10-wide text 10 + 2 + 2 = 14 wide.
    const int w = text.width + hi.x - lo.x, h = text.height + hi.y - lo.y;
    // Each copy blended over the last lets through (1 - its coverage) of what lies below; what
    // is left after all of them is the outline's transparency.
    std::vector<float> through(static_cast<size_t>(w) * h, 1.0f);
    for (glm::ivec2 o : offsets) {
        // Not negative on either axis, as lo is the smallest offset, so each copy stays inside the
        // buffer.
        const glm::ivec2 at = o - lo;
        for (int y = 0; y < text.height; ++y) {
            const uint8_t* src = &text.alpha[static_cast<size_t>(y) * text.width];
            float* dst = &through[static_cast<size_t>(y + at.y) * w + at.x];
            // Two copies of coverage 128 let 0.498 x 0.498 = 0.248 through, which ends as 192.
            for (int x = 0; x < text.width; ++x) dst[x] *= 1.0f - src[x] / 255.0f;
        }
    }
    out.coverage.width = w;
    out.coverage.height = h;
    out.coverage.alpha.resize(through.size());
    std::transform(through.begin(), through.end(), out.coverage.alpha.begin(),
                   [](float t) { return static_cast<uint8_t>(std::lround((1.0f - t) * 255.0f)); });
    out.origin = lo;
    return out;
}
