// Play-tests of reading a level with bad pieces on the real "Game" scene: one error line per
// piece naming the level file and the piece, the piece left out, the level still played; a
// level with nothing playable refused without a hang.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "platform/core/GameObject.h"

namespace {
class BusServicesTest : public BusPlayFixture {};

// Each bad piece gives one error line with the level file and the piece; the good ones play.
TEST_F(BusServicesTest, BadPiecesAreNamedAndLeftOut) {
    GameLogic& logic = StartLevel(kBadPieces);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "unknown \"TunnelType\" 9"},
        {2, "a tunnel with no buses"},
        {3, "a slider with no buses"},
        {4, "\"SeatType\" has 2 entries but \"Color\" has 1"},
        {6, "\"SeatType\" has 2 entries but \"Color\" has 3"},
        {5, "a SilverLock cage with no SilverKey on the board"},
    };
    for (const auto& [piece, what] : expected) {
        const std::string line =
            "Level Levels/BadPieces: piece " + std::to_string(piece) + ": " + what;
        EXPECT_EQ(Logs().Count(LogLevel::Error, line), 1) << line;
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Levels/BadPieces"), 6);
    // What is left: bus0 and the former cage bus5 as an ordinary bus, named by file number.
    ASSERT_EQ(logic.Buses().size(), 2u);
    EXPECT_TRUE(Bus(0));
    ASSERT_TRUE(Bus(5));
    EXPECT_FALSE(Bus(5)->isCageLock);
    EXPECT_FALSE(Piece("tunnel2") || Piece("slider3") || Piece("tunnel6"));
    EXPECT_TRUE(logic.Board().Tunnels().empty());
    EXPECT_TRUE(PlayToEnd(60));
}

// Nothing on the board can be played: the level is refused with one line, and the fail screen
// lets the player out instead of an empty board waiting for ever.
TEST_F(BusServicesTest, UnplayableLevelIsRefused) {
    GameLogic& logic = StartLevel(kUnplayable);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Level Levels/Unplayable: no piece can be played"), 1);
    EXPECT_TRUE(logic.Buses().empty());
    EXPECT_TRUE(logic.Queue().empty());
    ASSERT_TRUE(StepUntil([&] { return screens.failViews == 1; }, 3));
    EXPECT_EQ(screens.finishViews, 0);
}
}  // namespace
