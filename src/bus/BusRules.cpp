/*
 * Computes waypoints, yaw angles, counter digits and random choices from plain values passed in,
 * keeping nothing between calls, so the functions can be called in any order. The walking and
 * driving paths are lists of points to visit in order, with the destination last. Randomness comes
 * only from the caller's `range(low, high)`, and both draw loops count misses so that a source
 * stuck on one value cannot hang them.
 */
#include "bus/BusRules.h"

#include "common/PublicConst.h"

#include <algorithm>
#include <cmath>

namespace BusRules {

// Row places run one unit apart along +x from `boardPos`, column places along +z from `cornerPos`.
// Place 14 is 14 - 12 = 2 units past the corner; place 3 on the first walk gives two points, the
// corner and then x + 3.
std::vector<glm::vec3> QueuePlacePath(int index, bool initMove, const glm::vec3& boardPos,
                                      const glm::vec3& cornerPos) {
    std::vector<glm::vec3> path;
    if (index < 0) return path;
    if (index < kRowPlaces) {
        if (initMove) path.emplace_back(cornerPos.x, 0.0f, cornerPos.z);
        path.emplace_back(boardPos.x + static_cast<float>(index), 0.0f, boardPos.z);
    } else {
        path.emplace_back(cornerPos.x, 0.0f, cornerPos.z + static_cast<float>(index - kRowPlaces));
    }
    return path;
}

// Passengers 0..17 spread along z; from 18 on they all stack on `bornPos` itself.
glm::vec3 SpawnPosition(int index, const glm::vec3& bornPos) {
    const float along = index < kVisibleQueue ? static_cast<float>(index) : 0.0f;
    return {bornPos.x, 0.0f, bornPos.z + along};
}

float BusYaw(const glm::vec3& d) {
    const float len = std::sqrt(d.x * d.x + d.z * d.z);
    if (len <= 0) return 0;
    // The clamp keeps rounding from pushing the ratio past 1, where acos gives NaN. For d = (3, 0,
    // 4) the ratio is 0.6, acos 53.13 degrees, so the yaw is 36.87, or -36.87 with x = -3.
    const float angle =
        90.0f - glm::degrees(std::acos(std::clamp(std::abs(d.x) / len, 0.0f, 1.0f)));
    return d.x > 0 ? angle : -angle;
}

float PassengerYaw(const glm::vec3& d) {
    const float len = std::sqrt(d.x * d.x + d.z * d.z);
    if (len <= 0) return 0;
    if (d.x == 0) return 180;
    // Ranges from 90 along x up to 180 along z; (3, 0, 4) gives 53.13 + 90 = 143.13.
    return glm::degrees(std::acos(std::clamp(std::abs(d.x) / len, 0.0f, 1.0f))) + 90.0f;
}

bool IsOutsideBoard(const glm::vec3& p) {
    return p.x >= PublicConst::SceneRightBoundary || p.x <= PublicConst::SceneLeftBoundary ||
           p.z >= PublicConst::SceneTopBoundary || p.z <= PublicConst::SceneBottomBoundary;
}

WallSide WallSideOf(std::string_view name) {
    if (name.find("Wall") == std::string_view::npos) return WallSide::None;
    auto ends = [&](std::string_view tail) {
        // The size test must come first: the subtraction is unsigned and would wrap for a name
        // shorter than the tail, making substr throw.
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    if (ends("Left")) return WallSide::Left;
    if (ends("Right")) return WallSide::Right;
    if (ends("Bottom")) return WallSide::Bottom;
    return WallSide::Top;
}

std::vector<glm::vec3> WallPath(WallSide side, float busX, const glm::vec3& leftPoint,
                                const glm::vec3& rightPoint, const glm::vec3& corner,
                                const glm::vec3& slot) {
    std::vector<glm::vec3> path;
    switch (side) {
        case WallSide::Left:
            path.push_back(leftPoint);
            break;
        case WallSide::Right:
            path.push_back(rightPoint);
            break;
        case WallSide::Bottom: {
            // From the bottom wall the bus first runs along the edge to the nearer side, then up
            // it, giving four points in all; x = 0 goes right.
            const glm::vec3& sidePoint = busX >= 0 ? rightPoint : leftPoint;
            path.emplace_back(sidePoint.x, 0.0f, PublicConst::SceneBottomBoundary);
            path.push_back(sidePoint);
            break;
        }
        case WallSide::Top:
        case WallSide::None:
            break;
    }
    path.push_back(corner);
    path.push_back(slot);
    return path;
}

LeftCountDigits PassengersLeftDigits(int n) {
    LeftCountDigits d;
    n = std::clamp(n, 0, 999);
    d.units = n % 10;
    // The second test keeps the zero in numbers like 105, where n % 100 is only 5.
    d.showTens = n % 100 > 9 || n >= 100;
    d.tens = (n % 100) / 10;
    d.showHundreds = n >= 100;
    d.hundreds = n / 100;
    return d;
}

std::array<int, 10> DrawColorPermutation(const std::function<int(int, int)>& range) {
    std::array<int, 10> perm{};
    std::array<bool, 10> seen{};
    int filled = 0;
    // A scripted source could repeat one value forever; after many misses take the unseen
    // values in order so the draw always ends.
    int misses = 0;
    while (filled < 10) {
        const int v = range(0, 10);
        if (v >= 0 && v < 10 && !seen[v]) {
            seen[v] = true;
            perm[filled++] = v;
            // Only misses in a row count, so an ordinary slow draw does not reach the ordered
            // fill.
            misses = 0;
        } else if (++misses > 1000) {
            for (int c = 0; c < 10; ++c) {
                if (!seen[c]) {
                    seen[c] = true;
                    perm[filled++] = c;
                }
            }
        }
    }
    return perm;
}

std::vector<int> ChooseCupPieces(const std::vector<bool>& isTunnel, int cupCount,
                                 const std::function<int(int, int)>& range) {
    std::vector<int> chosen;
    const int n = static_cast<int>(isTunnel.size());
    const int eligible = static_cast<int>(std::count(isTunnel.begin(), isTunnel.end(), false));
    if (eligible == 0 || cupCount <= 0) return chosen;
    auto taken = [&](int a) { return std::find(chosen.begin(), chosen.end(), a) != chosen.end(); };
    int a = range(0, n);
    // Stopping at `eligible` guarantees that a free piece is left in each round: with one tunnel
    // among three pieces and five cups asked, two are chosen.
    for (int k = 0; k < cupCount && static_cast<int>(chosen.size()) < eligible; ++k) {
        int misses = 0;
        // The range tests come before `isTunnel[a]` to keep the index valid. From the second round
        // on, `a` still holds the piece just chosen, so `taken` forces a new draw.
        while (a < 0 || a >= n || taken(a) || isTunnel[a]) {
            if (++misses > 1000) {
                // A stuck source: take the first piece that may still carry a cup.
                for (a = 0; a < n && (taken(a) || isTunnel[a]); ++a) {
                }
                break;
            }
            a = range(0, n);
        }
        chosen.push_back(a);
    }
    return chosen;
}

}  // namespace BusRules
