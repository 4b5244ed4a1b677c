#pragma once
// PathGrid: the walkability picture of the ship-mode board that the path searches read: one
// flag per cell, indexed [x, y] with x in 0..width-1 and y in 0..height-1 (row 0 is the exit
// row by the pier). Built from the board's cells before a search; plain value, any thread,
// no failure modes (out-of-grid cells read as not walkable).
#include <cstddef>
#include <cstdint>
#include <vector>

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

class PathGrid {
public:
    PathGrid() = default;
    PathGrid(int width, int height)
        : width(width), height(height), walkable(CellCount(width, height), 0) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool Walkable(int x, int y) const { return Inside(x, y) && walkable[Index(x, y)] != 0; }
    void SetWalkable(int x, int y, bool value) {
        if (Inside(x, y)) walkable[Index(x, y)] = value ? 1 : 0;
    }
    int Index(int x, int y) const { return y * width + x; }
    static size_t CellCount(int w, int h) {
        return w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
    }

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> walkable;
};
