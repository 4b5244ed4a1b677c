#pragma once
// OutlineCoverage: the coverage of a text's outline as one bitmap, the union of the text's own
// coverage moved to each outline offset. Drawn once in an opaque colour under the letters it
// gives the same pixels as drawing a copy of the text at every offset, at a fraction of the
// fill cost (each copy covers the whole line's box).
#include "platform/render/text/TextService.h"

#include <glm/glm.hpp>

#include <span>

struct OutlineBitmap {
    TextBitmap coverage;
    // Where the outline's top-left pixel sits from the text's top-left (x right, y down).
    glm::ivec2 origin{0};
};

// `offsets` in whole pixels, x right, y down. Empty when the text or the offsets are.
OutlineBitmap BuildOutline(const TextBitmap& text, std::span<const glm::ivec2> offsets);
