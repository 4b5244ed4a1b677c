#pragma once
// AtlasShelves: where rectangles go in a fixed-size sheet, packed left to right on shelves
// that stack top to bottom, each as tall as its tallest rectangle. Only ever filled or emptied
// as a whole. Every rectangle keeps `pad` pixels clear to its right and below, so filtering at
// its edges does not reach a neighbour. No GL.
#include <glm/glm.hpp>

class AtlasShelves {
public:
    AtlasShelves(int width, int height, int pad) : width(width), height(height), pad(pad) {}
    // Whether Place would find room for w x h, without placing it.
    bool Fits(int w, int h) const;
    // Top-left of a place for w x h; false when the sheet has no room left for it.
    bool Place(int w, int h, glm::ivec2& at);
    void Clear() { x = y = shelfHeight = 0; }
    // Rows in use from the top, pads included.
    int UsedHeight() const { return x == 0 ? y : y + shelfHeight + pad; }

private:
    int width, height, pad;
    int x = 0, y = 0, shelfHeight = 0;
};
