// Pictures of the "Game" scene mid-level (buses on the board, some in their slots, the queue;
// then with colour assist on; then the helicopter carrying a bus; then the level with every
// special piece: keys, cages, a tunnel with its count, a slider) drawn by the real renderer
// offscreen, written to <build>/screenshots/. Skip on a machine without an OpenGL ES context.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/HelicopterEx.h"
#include "bus/TunnelEx.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "shell/ColourAssist.h"

#include <filesystem>

namespace {
class GameSceneShotTest : public BusPlayFixture {
protected:
    void SetUp() override {
        BusPlayFixture::SetUp();
#ifdef __SANITIZE_ADDRESS__
        // The GL driver keeps a few bytes past its unloading, which the leak check would report
        // as ours; the board's own code is leak-checked by every other test here.
        GTEST_SKIP() << "not drawn in sanitizer builds";
#endif
        if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
        ASSERT_TRUE(renderer.Init());
    }
    // Draws the scene as it stands into <build>/screenshots/<file>.
    void Shoot(const std::string& file) {
        renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
        const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(gl.WritePng(dir + "/" + file));
    }

    OffscreenGlContext gl;
    GlesRenderer renderer;
};

// Four buses sent: three stand in slots taking passengers, one is still on its way.
TEST_F(GameSceneShotTest, MidLevelPicture) {
    StartLevel(kBench, /*randomColors=*/true);
    for (int piece = 0; piece < 3; ++piece) {
        TapBus(piece);
        ASSERT_TRUE(WaitArrived(piece));
    }
    Driver().StepSeconds(0.5);
    TapBus(3);
    Driver().StepSeconds(0.12);
    EXPECT_FALSE(Bus(3)->arriveWait);
    Shoot("bus_game_midlevel.png");
}

// Colour assist on: every bus and passenger wears its colour's symbol, mid-level.
TEST_F(GameSceneShotTest, ColourAssistPicture) {
    ColourAssist::SetOn(true);
    StartLevel(kBench, /*randomColors=*/true);
    for (int piece = 0; piece < 2; ++piece) {
        TapBus(piece);
        ASSERT_TRUE(WaitArrived(piece));
    }
    Driver().StepSeconds(0.5);
    Shoot("bus_game_colour_assist.png");
}

// The helicopter on its way to the VIP slot with a bus from the middle of the board hanging
// under it, while two buses drive to their slots.
TEST_F(GameSceneShotTest, HelicopterInFlightPicture) {
    GameLogic& logic = StartLevel(kBench, /*randomColors=*/true);
    HelicopterEx* heli = logic.Helicopter();
    ASSERT_NE(heli, nullptr);
    ASSERT_TRUE(StepUntil([&] { return heli->FlyInDone(); }, 10));
    int lifted = -1;
    for (int piece = 12; piece < 40 && lifted < 0; ++piece) {
        if (Bus(piece) && !Bus(piece)->RayCheckWall()) lifted = piece;
    }
    ASSERT_GE(lifted, 0);
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(lifted);
    Handle<BusEx> bus = Bus(lifted);
    ASSERT_TRUE(
        StepUntil([&] { return heli->moveBusState == HelicopterEx::MoveBusState::CatchBus; }, 10));
    // Meanwhile two buses are sent off the ordinary way.
    for (int piece = 0; piece < 2; ++piece) TapBus(piece);
    // Hooked, climbed and over the open ground between the board and the pier.
    ASSERT_TRUE(StepUntil(
        [&] {
            return heli->moveBusState == HelicopterEx::MoveBusState::CatchBus && heli->move &&
                   heli->transform().Position().z > 15;
        },
        15));
    ASSERT_EQ(bus->gameObject().Parent(), &heli->gameObject());
    Shoot("bus_helicopter_flight.png");
}

// The special level mid-play with the helicopter in flight: it carries the six-seat bus over
// the open ground to the VIP slot; the gold key bus has just driven off and its key flies up,
// while the gold, silver and bronze cages still stand locked beside the silver and bronze keys;
// the tunnel has let its first bus out; the slider's buses ride.
TEST_F(GameSceneShotTest, SpecialPiecesPicture) {
    GameLogic& logic = StartLevel(kSpecial, /*randomColors=*/true);
    HelicopterEx* heli = logic.Helicopter();
    ASSERT_NE(heli, nullptr);
    ASSERT_TRUE(StepUntil([&] { return heli->FlyInDone(); }, 10));
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(8);
    Handle<BusEx> lifted = Bus(8);
    ASSERT_TRUE(StepUntil(
        [&] {
            return heli->moveBusState == HelicopterEx::MoveBusState::CatchBus && heli->move &&
                   heli->transform().Position().z > 12;
        },
        15));
    ASSERT_EQ(lifted->gameObject().Parent(), &heli->gameObject());
    TapBus(0);
    Driver().StepSeconds(0.3);
    ASSERT_EQ(logic.Board().Tunnels().front()->bornCount, 1);
    ASSERT_EQ(logic.Board().Keys().LockBuses().size(), 3u);
    EXPECT_FALSE(Bus(0)->arriveWait);
    Shoot("bus_game_special.png");
}
}  // namespace
