// Pictures of the "Game" scene mid-level drawn by the real renderer offscreen, written to
// <build>/screenshots/: the plain level (buses on the board, some in their slots, the queue) as
// bus_game_midlevel.png, and the level with every special piece (keys, cages, a tunnel with
// its count, a slider) as bus_game_special.png. Skip on a machine without an OpenGL ES context.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/TunnelEx.h"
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

// The special level mid-play: the gold key bus is driving off and its key flies up, the gold,
// silver and bronze cages still stand locked beside the silver and bronze keys, the tunnel has
// let its first bus out, the slider's buses ride.
TEST_F(GameSceneShotTest, SpecialPiecesPicture) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "not drawn in sanitizer builds";
#endif
    OffscreenGlContext gl;
    if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
    GlesRenderer renderer;
    ASSERT_TRUE(renderer.Init());
    GameLogic& logic = StartLevel(kSpecial, /*randomColors=*/true);
    TapBus(0);
    Driver().StepSeconds(0.45);
    ASSERT_EQ(logic.Board().Tunnels().front()->bornCount, 1);
    ASSERT_EQ(logic.Board().Keys().LockBuses().size(), 3u);
    EXPECT_FALSE(Bus(0)->arriveWait);
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(gl.WritePng(dir + "/bus_game_special.png"));
}
}  // namespace
