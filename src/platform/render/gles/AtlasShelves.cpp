/*
 * Tries the open shelf, then a new one below it; the cursor moves only after Fits succeeds.
 */
#include "platform/render/gles/AtlasShelves.h"

#include <algorithm>

bool AtlasShelves::Fits(int w, int h) const {
    if (w <= 0 || h <= 0 || w + pad > width || h + pad > height) return false;
    // With width 100, pad 1 and x 60, w 40 needs 101 and drops a shelf.
    const int top = x + w + pad <= width ? y : y + shelfHeight + pad;
    return top + h + pad <= height;
}

bool AtlasShelves::Place(int w, int h, glm::ivec2& at) {
    if (!Fits(w, h)) return false;
    if (x + w + pad > width) {
        y += shelfHeight + pad;
        x = 0;
        shelfHeight = 0;
    }
    at = {x, y};
    x += w + pad;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}
