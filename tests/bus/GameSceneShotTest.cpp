// A picture of the "Game" scene mid-level (buses on the board, some in their slots, the queue)
// drawn by the real renderer offscreen, written to <build>/screenshots/bus_game_midlevel.png.
// Skips on a machine without an OpenGL ES context.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"

#include <filesystem>

namespace {
class GameSceneShotTest : public BusPlayFixture {};

// Four buses sent: three stand in slots taking passengers, one is still on its way.
TEST_F(GameSceneShotTest, MidLevelPicture) {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver keeps a few bytes past its unloading, which the leak check would report as
    // ours; the board's own code is leak-checked by every other test here.
    GTEST_SKIP() << "not drawn in sanitizer builds";
#endif
    OffscreenGlContext gl;
    if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
    GlesRenderer renderer;
    ASSERT_TRUE(renderer.Init());
    StartLevel(kBench, /*randomColors=*/true);
    for (int piece = 0; piece < 3; ++piece) {
        TapBus(piece);
        ASSERT_TRUE(WaitArrived(piece));
    }
    Driver().StepSeconds(0.5);
    TapBus(3);
    Driver().StepSeconds(0.12);
    EXPECT_FALSE(Bus(3)->arriveWait);
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(gl.WritePng(dir + "/bus_game_midlevel.png"));
}
}  // namespace
