// Pictures of the "ShipGame" scene drawn by the real renderer offscreen, written to
// <build>/screenshots/, and read back: every ship at the pier or in the queue shows the colour of
// its hull picture from the moment it arrives, and a ship with a reserved seat shows its flag
// with the number on it, green once the reserved passenger has boarded. Skip on a machine
// without an OpenGL ES context.
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "ship/ShipEx.h"
#include "ship/support/ShipLevelFixture.h"

#include <filesystem>

namespace {

// The ship colours of the game's colour table, as the hull pictures draw them.
const glm::ivec3 kHull[] = {{85, 225, 50},  {255, 150, 36}, {49, 255, 247},  {233, 49, 255},
                            {255, 50, 73},  {49, 142, 255}, {255, 147, 170}, {255, 235, 1},
                            {40, 160, 160}, {240, 240, 240}};
const glm::ivec3 kRedFlag{240, 90, 70};
const glm::ivec3 kGreenFlag{70, 200, 90};

class ShipSceneShotTest : public ShipLevelFixture {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // The GL driver keeps a few bytes past its unloading, which the leak check would report
        // as ours; the ships' own code is leak-checked by every other test here.
        GTEST_SKIP() << "not drawn in sanitizer builds";
#endif
        if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
        ASSERT_TRUE(renderer.Init());
    }
    void Shoot(const std::string& file) {
        renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
        pixels = gl.ReadPixels();
        const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(gl.WritePng(dir + "/" + file));
    }
    glm::ivec3 Pixel(glm::vec2 screen) const {
        const int x = static_cast<int>(screen.x);
        const int row = gl.Height() - 1 - static_cast<int>(screen.y);  // rows are top first
        const size_t at = (static_cast<size_t>(row) * gl.Width() + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
    bool OnScreen(glm::vec2 p) const {
        return p.x >= 0 && p.y >= 0 && p.x < gl.Width() && p.y < gl.Height();
    }
    // Share of sample points over the object's picture (its size in its local x-y plane) whose
    // colour is near `want`; -1 when the picture is off the screen.
    float Share(GameObject& picture, glm::vec2 size, glm::ivec3 want) {
        Camera* cam = GameObject::FindWithTag("MainCamera")->GetComponent<Camera>();
        int near = 0, seen = 0;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 7; ++j) {
                const glm::vec3 local{(i / 8.0f - 0.5f) * size.x * 0.9f,
                                      (j / 6.0f - 0.5f) * size.y * 0.9f, 0};
                const glm::vec3 s =
                    cam->WorldToScreenPoint(picture.transform().TransformPoint(local));
                if (s.z <= 0 || !OnScreen(s)) continue;
                ++seen;
                const glm::ivec3 d = glm::abs(Pixel(s) - want);
                near += d.x + d.y + d.z < 60;
            }
        }
        return seen < 20 ? -1 : static_cast<float>(near) / static_cast<float>(seen);
    }

    OffscreenGlContext gl;
    GlesRenderer renderer;
    std::vector<uint8_t> pixels;
};

// Each ship on the screen shows its own colour as it arrives; the reserved ship shows its
// red flag with the number, and the green flag once the reserved passenger is seated.
TEST_F(ShipSceneShotTest, HullColoursAndReservedFlag) {
    ShipRole vip{4};
    vip.isReserved = true;
    Play(LevelBuilder(4, 3)
             .Passenger(0, 0, vip)
             .Passenger(1, 0, 4)
             .Passenger(2, 1, 3)
             .Passenger(3, 2, 7)
             .Ship(4, 2, 1)
             .Ship(3, 1)
             .Ship(7, 1)
             .Ship(5, 1));
    Settle();
    // Every ship whose hull is in the picture, the one at the pier and any queued in view.
    auto checkHulls = [&](const std::string& file) {
        Shoot(file);
        int checked = 0;
        for (ShipEx* ship : Ships()) {
            GameObject* hull = ship->gameObject().FindChild("Hull/Picture");
            ASSERT_NE(hull, nullptr);
            const float share = Share(*hull, {4.2f, 1.6f}, kHull[ship->config.color]);
            if (share < 0) continue;
            ++checked;
            EXPECT_GT(share, 0.15f) << file << ": ship of colour " << ship->config.color;
        }
        EXPECT_GE(checked, 1) << file;
    };
    checkHulls("ship_game_hulls.png");
    GameObject* flag = Ships().front()->gameObject().FindChild("Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_GT(Share(*flag, {0.6f, 0.6f}, kRedFlag), 0.03f);
    Move(0, 0);
    Shoot("ship_game_green_flag.png");
    EXPECT_GT(Share(*flag, {0.6f, 0.6f}, kGreenFlag), 0.03f);
    EXPECT_LT(Share(*flag, {0.6f, 0.6f}, kRedFlag), 0.01f);
    // The next ship comes to the pier already in its colour.
    Move(1, 0);
    ASSERT_EQ(Ships().front()->config.color, 3);
    checkHulls("ship_game_next_hull.png");
}

}  // namespace
