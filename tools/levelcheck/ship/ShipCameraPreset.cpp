#include "ship/ShipCameraPreset.h"

#include "ship/ShipBoard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace {
constexpr float kPitch = 52;  // degrees down
constexpr float kFov = 45;    // vertical
// The two windows a preset must serve: a tall phone and a wide desktop.
constexpr float kAspects[] = {768.0f / 1425.0f, 1280.0f / 720.0f};
// Room kept free for the interface: the top bar and the bottom buttons.
constexpr float kTop = 0.72f, kBottom = -0.80f, kSide = 0.94f;

// The vertical extent of the points on screen (-1 bottom .. 1 top); false when a point falls
// outside either window.
bool Fits(const std::vector<glm::vec3>& points, glm::vec3 camera, float* low = nullptr,
          float* high = nullptr) {
    const float p = glm::radians(kPitch);
    const glm::vec3 forward{0, -std::sin(p), std::cos(p)};
    const glm::vec3 up{0, std::cos(p), std::sin(p)};
    const float t = std::tan(glm::radians(kFov) * 0.5f);
    float lo = 1, hi = -1;
    for (float aspect : kAspects) {
        for (const glm::vec3& q : points) {
            const glm::vec3 v = q - camera;
            const float depth = glm::dot(v, forward);
            if (depth <= 0.5f) return false;
            const float x = v.x / (depth * t * aspect);
            const float y = glm::dot(v, up) / (depth * t);
            if (std::abs(x) > kSide || y > kTop || y < kBottom) return false;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    }
    if (low) *low = lo;
    if (high) *high = hi;
    return true;
}
}  // namespace

CameraPreset ShipCameraPresetFor(int gridX, int gridY) {
    const float s = ShipBoard::BoardScaleFor(gridX, gridY);
    std::vector<glm::vec3> points;
    // Board cells, corner to corner, half a cell beyond the outer centres.
    const glm::vec3 first = ShipBoard::CellLocalPos(0, 0, gridX) * s;
    const glm::vec3 last = ShipBoard::CellLocalPos(gridX - 1, gridY - 1, gridX) * s;
    for (float x : {first.x - 0.5f * s, last.x + 0.5f * s})
        for (float z : {first.z + 0.5f * s, last.z - 0.5f * s}) points.push_back({x, 0, z});
    // The two frame rows below the board close it off; they show too.
    for (float x : {first.x, last.x}) points.push_back({x, 0, last.z - 2.5f * s});
    // The seven wait places and the pier ship with the figures on it.
    for (float x : {-3.5f * s, 3.5f * s}) points.push_back({x, 0, s - 1 - 0.5f * s});
    for (float x : {-3.2f, 3.2f})
        for (float z : {2.5f, 4.6f}) points.push_back({x, 1.2f, z});
    const float p = glm::radians(kPitch);
    const glm::vec3 forward{0, -std::sin(p), std::cos(p)};
    // The nearest camera that shows everything, then, at that distance, the aim that leaves
    // as much room above the pier as below the board.
    float distance = 1e9f;
    for (float target = last.z; target <= 4.0f; target += 0.25f) {
        float lo = 2, hi = 80;
        if (!Fits(points, glm::vec3{0, 0, target} - forward * hi)) continue;
        for (int i = 0; i < 40; ++i) {
            const float mid = 0.5f * (lo + hi);
            (Fits(points, glm::vec3{0, 0, target} - forward * mid) ? hi : lo) = mid;
        }
        distance = std::min(distance, hi);
    }
    distance *= 1.04f;
    CameraPreset best;
    float bestImbalance = 1e9f;
    for (float target = last.z; target <= 4.0f; target += 0.05f) {
        const glm::vec3 camera = glm::vec3{0, 0, target} - forward * distance;
        float low = 0, high = 0;
        if (!Fits(points, camera, &low, &high)) continue;
        const float imbalance = std::abs((kTop - high) - (low - kBottom));
        if (imbalance < bestImbalance) {
            bestImbalance = imbalance;
            best.cameraPosition = camera;
        }
    }
    best.cameraRotation = {kPitch, 0, 0};
    best.cameraFov = kFov;
    // Two decimals are plenty and keep the files readable.
    for (int a = 0; a < 3; ++a)
        best.cameraPosition[a] = std::round(best.cameraPosition[a] * 100) / 100;
    return best;
}
