// Camera presets, seen through the real scene's camera: on a tall phone and on a wide window,
// every shipped ship level shows its whole board, the pier ship and all seven wait places.
#include "ship/ShipCameraPreset.h"
#include "ship/ShipScenePlayer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "tools/levelcheck/ship/support/ShipLevelText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// The points a player must see: board corners (half a cell out), the wait places' outer edges,
// the pier ship's ends.
std::vector<std::pair<std::string, glm::vec3>> MustShow(ShipGameLogic& logic) {
    std::vector<std::pair<std::string, glm::vec3>> points;
    const float s = logic.BoardScale();
    const int gx = logic.GridX(), gy = logic.GridY();
    for (int x : {0, gx - 1}) {
        for (int y : {0, gy - 1}) {
            const glm::vec3 c = logic.GetMapNodePathPos(x, y);
            const float dx = x == 0 ? -0.5f * s : 0.5f * s;
            const float dz = y == 0 ? 0.5f * s : -0.5f * s;
            points.push_back(
                {"cell " + std::to_string(x) + ":" + std::to_string(y), c + glm::vec3(dx, 0, dz)});
        }
    }
    for (int a = -3; a <= 3; ++a) {
        GameObject* slot = GameObject::Find("WaitPos" + std::to_string(a));
        if (!slot) continue;
        const float edge = a < 0 ? -0.5f * s : 0.5f * s;
        points.push_back({slot->Name(), slot->transform().Position() + glm::vec3(edge, 0, 0)});
    }
    if (ShipEx* ship = logic.GetCurBusEx()) {
        for (float dx : {-2.5f, 2.5f})
            points.push_back({"pier ship", ship->transform().Position() + glm::vec3(dx, 0, 0)});
    }
    return points;
}

TEST(ShipCameraPresetTest, EveryShippedLevelShowsBoardPierAndWaitLine) {
    // Both windows, every shipped level: each point lies on the screen.
    const std::vector<fs::path> files = ShipLevelText::Shipped();
    ASSERT_FALSE(files.empty());
    for (auto [w, h] : {std::pair{768, 1425}, std::pair{1280, 720}}) {
        for (const fs::path& f : files) {
            SCOPED_TRACE(f.filename().string() + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            ShipScenePlayer scene(ShipLevelText::ReadFile(f), w, h);
            ASSERT_TRUE(scene.Ready());
            Camera* camera = Camera::Main();
            ASSERT_NE(camera, nullptr);
            const auto points = MustShow(*ShipGameLogic::gameLogic);
            EXPECT_EQ(points.size(), 13u);
            for (const auto& [what, world] : points) {
                const glm::vec3 p = camera->WorldToScreenPoint(world);
                EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h && p.z > 0)
                    << what << " at " << p.x << "," << p.y;
            }
        }
    }
}

TEST(ShipCameraPresetTest, LargerBoardsMoveTheCameraBack) {
    // The presets of a small and a large board: the large one sits further off, both look
    // down at the same angle with the same lens.
    const CameraPreset small = ShipCameraPresetFor(4, 3);
    const CameraPreset large = ShipCameraPresetFor(8, 9);
    EXPECT_GT(glm::length(large.cameraPosition), glm::length(small.cameraPosition));
    EXPECT_EQ(small.cameraRotation, large.cameraRotation);
    EXPECT_GT(small.cameraFov, 0);
    EXPECT_EQ(small.cameraFov, large.cameraFov);
}

TEST(ShipCameraPresetTest, TheOldNarrowPresetLostTheFirstWaitPlace) {
    // The fixture level's preset (close, with a 40-degree lens) on the tall phone: the first wait
    // place falls off the left edge, which is what the computed presets avoid.
    std::ifstream in(std::string(BUSPIER_TEST_FIXTURES) + "/ship/Breakwater.json");
    nlohmann::json level = nlohmann::json::parse(in);
    {
        // One scene at a time: this one ends before the next begins.
        ShipScenePlayer old(level.dump());
        ASSERT_TRUE(old.Ready());
        GameObject* first = GameObject::Find("WaitPos-3");
        ASSERT_NE(first, nullptr);
        EXPECT_LT(Camera::Main()->WorldToScreenPoint(first->transform().Position()).x, 0);
    }
    const CameraPreset fixed = ShipCameraPresetFor(level["gridX"], level["gridY"]);
    level["cameraPreset"] = {{"cameraPosition",
                              {{"x", fixed.cameraPosition.x},
                               {"y", fixed.cameraPosition.y},
                               {"z", fixed.cameraPosition.z}}},
                             {"cameraRotation",
                              {{"x", fixed.cameraRotation.x},
                               {"y", fixed.cameraRotation.y},
                               {"z", fixed.cameraRotation.z}}},
                             {"cameraFov", fixed.cameraFov}};
    ShipScenePlayer now(level.dump());
    ASSERT_TRUE(now.Ready());
    GameObject* first = GameObject::Find("WaitPos-3");
    ASSERT_NE(first, nullptr);
    EXPECT_GT(Camera::Main()->WorldToScreenPoint(first->transform().Position()).x, 0);
}

}  // namespace
