#include "platform/render/gles/UiOccluder.h"

#include "platform/resources/Resources.h"

#include <algorithm>

namespace {
constexpr float kOpaque = 1.0f - 0.5f / 255.0f;  // packs to 255

// Which corner of the rectangle [lo, hi] a point is (bit 0: right, bit 1: top); -1 for none.
int Corner(glm::vec2 p, glm::vec2 lo, glm::vec2 hi) {
    const bool left = p.x == lo.x, right = p.x == hi.x, bottom = p.y == lo.y, top = p.y == hi.y;
    if ((left == right) || (bottom == top)) return -1;
    return (right ? 1 : 0) | (top ? 2 : 0);
}

// Six vertices from `first` as two triangles filling one rectangle over the whole screen.
bool CoversScreen(const std::vector<UiVertex>& v, size_t first, int width, int height) {
    glm::vec2 lo = v[first].position, hi = lo;
    for (size_t i = first; i < first + 6; ++i) {
        if (v[i].color.a < kOpaque) return false;
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    if (lo.x > 0 || lo.y > 0 || hi.x < static_cast<float>(width) ||
        hi.y < static_cast<float>(height))
        return false;
    // Each triangle holds three different corners; the two together fill the rectangle when
    // the corners they leave out are opposite ones (bits differing in both places).
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (size_t i = first + t * 3; i < first + t * 3 + 3; ++i) {
            const int c = Corner(v[i].position, lo, hi);
            if (c < 0 || (seen & (1 << c))) return false;
            seen |= 1 << c;
        }
        for (int c = 0; c < 4; ++c)
            if (!(seen & (1 << c))) missing[t] = c;
    }
    return (missing[0] ^ missing[1]) == 3;
}
}  // namespace

size_t FirstVisibleBatch(const UiDrawList& list, int width, int height,
                         const OpaquePicture& opaque) {
    for (size_t b = list.batches.size(); b-- > 0;) {
        const UiDrawBatch& batch = list.batches[b];
        if (batch.kind != UiDrawBatch::Kind::Mesh || batch.clipped) continue;
        if (batch.texture && !opaque(batch.texture->file)) continue;
        const std::vector<UiVertex>& v = batch.vertices;
        for (size_t first = 0; first + 6 <= v.size(); first += 6)
            if (CoversScreen(v, first, width, height)) return b;
    }
    return 0;
}
