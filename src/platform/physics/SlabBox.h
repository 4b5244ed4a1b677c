#pragma once
// SlabBox: the ray test of OrientedBox::Enter, laid out for a search over many boxes. The box's
// unit-cube map is kept as three four-float vectors, so that the three slabs are worked out side
// by side instead of one after another, and its centre and the ray are spread over all four
// lanes once, so that no test has to shuffle them.
//
// The arithmetic is that of OrientedBox::Enter, step for step and in the same order, so both
// give the same distance to the bit; the grid's tests hold it to that. The fourth lane is
// padding: zero in the map, so it never bounds anything. Plain data, any thread.
#include "platform/physics/OrientedBox.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Four floats that the compiler keeps in one vector register (GCC and Clang vector extension).
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = std::int32_t __attribute__((vector_size(16)));

// A ray's origin and unit direction, each coordinate in every lane.
struct SlabRay {
    Lanes originX, originY, originZ;
    Lanes alongX, alongY, alongZ;

    SlabRay(glm::vec3 o, glm::vec3 d)
        : originX{o.x, o.x, o.x, o.x},
          originY{o.y, o.y, o.y, o.y},
          originZ{o.z, o.z, o.z, o.z},
          alongX{d.x, d.x, d.x, d.x},
          alongY{d.y, d.y, d.y, d.y},
          alongZ{d.z, d.z, d.z, d.z} {}
};

struct SlabBox {
    Lanes centerX, centerY, centerZ;  // each in every lane
    Lanes toUnit[3];                  // the columns of OrientedBox::toUnit; fourth lane zero

    static SlabBox Of(const OrientedBox& box) {
        SlabBox s;
        const glm::vec3 c = box.center;
        s.centerX = Lanes{c.x, c.x, c.x, c.x};
        s.centerY = Lanes{c.y, c.y, c.y, c.y};
        s.centerZ = Lanes{c.z, c.z, c.z, c.z};
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& column = box.toUnit[k];
            s.toUnit[k] = Lanes{column.x, column.y, column.z, 0};
        }
        return s;
    }

    // The distance at which the ray enters the box within [0, maxDistance], as
    // OrientedBox::Enter; infinity when it does not. A ray that starts inside (or on) the box
    // never hits it; a degenerate box (a zero map) holds every origin.
    float Enter(const SlabRay& ray, float maxDistance) const {
        const Lanes o = UnitOrigin(ray);
        const Lanes magnitude = Abs(o);
        if (std::max(std::max(magnitude[0], magnitude[1]), magnitude[2]) <= 1.0f) return INFINITY;
        const Lanes d = UnitDirection(ray);
        const Lanes side = EntrySide(d);
        const Lanes inverse = 1.0f / d;
        const Lanes near = (side - o) * inverse;
        const Lanes far = (-side - o) * inverse;
        // An origin exactly on a face plane of a still axis gives 0 * infinity, a NaN: that slab
        // bounds nothing, as in OrientedBox::Enter. std::max and std::min keep their first
        // argument against a NaN, so each fold starts from an infinity.
        const float enter = std::max(std::max(std::max(-INFINITY, near[0]), near[1]), near[2]);
        const float exit = std::min(std::min(std::min(INFINITY, far[0]), far[1]), far[2]);
        if (!(enter <= exit) || enter < 0.0f || enter > maxDistance) return INFINITY;
        return enter;
    }

    // The face by which the ray enters at `distance`, a result of Enter: the first axis whose
    // slab is entered there, as OrientedBox::Enter picks it.
    OrientedBox::Entry EntryAt(const SlabRay& ray, float distance) const {
        const Lanes o = UnitOrigin(ray);
        const Lanes d = UnitDirection(ray);
        const Lanes side = EntrySide(d);
        const Lanes near = (side - o) * (1.0f / d);
        const int axis = near[0] == distance ? 0 : near[1] == distance ? 1 : 2;
        return OrientedBox::Entry{distance, axis, side[axis]};
    }

private:
    static constexpr LaneBits kSignBit = {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};

    // The ray's origin and direction in the box's unit-cube coordinates.
    Lanes UnitOrigin(const SlabRay& ray) const {
        return toUnit[0] * (ray.originX - centerX) + toUnit[1] * (ray.originY - centerY) +
               toUnit[2] * (ray.originZ - centerZ);
    }
    Lanes UnitDirection(const SlabRay& ray) const {
        return toUnit[0] * ray.alongX + toUnit[1] * ray.alongY + toUnit[2] * ray.alongZ;
    }

    // Per axis, the face (-1 or +1) the ray comes in by: the one it heads away from. Taken from
    // the sign bit, so that on a still axis (d = +0 or -0, 1 / d = +inf or -inf) it agrees with
    // the infinity divided by, and that slab spans everything or nothing.
    static Lanes EntrySide(Lanes d) {
        const Lanes minusOne = {-1, -1, -1, -1};
        return AsFloats(AsBits(minusOne) ^ (AsBits(d) & kSignBit));
    }
    static Lanes Abs(Lanes v) { return AsFloats(AsBits(v) & ~kSignBit); }
    static LaneBits AsBits(Lanes v) { return reinterpret_cast<LaneBits>(v); }
    static Lanes AsFloats(LaneBits v) { return reinterpret_cast<Lanes>(v); }
};
