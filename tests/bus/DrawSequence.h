#pragma once
// DrawSequence: a stand-in for a uniform draw in [lo, hi) that hands out a fixed sequence,
// cycling, each value clamped into the asked range; for rule tests that need one particular
// draw.
#include <algorithm>
#include <cstddef>
#include <vector>

struct DrawSequence {
    std::vector<int> values;
    size_t next = 0;
    int operator()(int lo, int hi) {
        const int v = values[next++ % values.size()];
        return std::clamp(v, lo, hi - 1);
    }
};
