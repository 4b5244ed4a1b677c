// Reading ship level files for the checker: broken files name the field and the problem in one
// line; files the game would play wrongly are refused.
#include "ship/ShipLevelReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a board two cells wide and one high: the given cell lands at (0, 0), beside an empty one.
// Both arguments are pasted in as raw JSON, so a case can carry wrong types or unknown keys. The
// default single seat of colour 0 matches exactly one passenger of colour 0; a case with other
// passengers needs its own ships, or the seat count becomes a problem too.
std::string Level(const std::string& cell,
                  const std::string& ships = R"([{"color":0,"passengerCapacity":1}])") {
    return R"({"gridX":2,"gridY":1,"tileMatrix":[{"tileArray":[)" + cell +
           R"(,{}]}],"busConfigs":)" + ships +
           R"(,"cameraPreset":{"cameraPosition":{"x":0,"y":14,"z":-12},"cameraRotation":{"x":50,"y":0,"z":0},"cameraFov":45}})";
}

TEST(ShipLevelReaderTest, BrokenFilesNameFieldAndProblem) {
    // Each case: a broken file and the start of the one line the checker reports.
    struct Case {
        const char* scenario;
        std::string text;
        // Only the beginning of the message, so wording after it may change without breaking the
        // case.
        const char* error;
    };
    // Any proper prefix of this object leaves its outer brace open, so half of it can't parse
    // wherever the cut falls.
    const std::string good = Level(R"({"passengers":[{"color":0}]})");
    // A case should reach the problem it names: two passengers on one cell come with a two-seat
    // ship, so the seats agree and the cell rule is what gets reported.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "json: not readable"},
        {"not JSON at all", "ships and passengers", "json: not readable"},
        {"a colour written as text", Level(R"({"passengers":[{"color":"red"}]})"),
         "tileMatrix[0].tileArray[0].passengers[0].color: type must be an integer, but is string"},
        {"an unknown piece on a passenger", Level(R"({"passengers":[{"color":0,"isGhost":true}]})"),
         "tileMatrix[0].tileArray[0].passengers[0].isGhost: unknown piece"},
        {"an unknown piece on a cell", Level(R"({"isWhirlpool":true})"),
         "tileMatrix[0].tileArray[0].isWhirlpool: unknown piece"},
        {"a bomb timer past nine", Level(R"({"passengers":[{"color":0,"bombTimer":12}]})"),
         "tileMatrix[0].tileArray[0].passengers[0].bombTimer: 12 is outside 0..9"},
        {"a ship with four seats",
         Level(R"({"passengers":[{"color":0}]})", R"([{"color":0,"passengerCapacity":4}])"),
         "busConfigs[0].passengerCapacity: 4 is outside 1..3"},
        {"no ships", Level(R"({"passengers":[{"color":0}]})", "[]"), "busConfigs: no ships"},
        {"seats that do not match the passengers", Level(R"({"passengers":[{"color":1}]})"),
         "busConfigs: colour 0 has 1+0 seats"},
        {"a tunnel pointing off the board",
         Level(R"({"isTunnel":true,"cellOrientation":0,"passengers":[{"color":0}]})"),
         "tileMatrix[0].tileArray[0].cellOrientation: the tunnel points off the board"},
        {"two passengers on one plain cell",
         Level(R"({"passengers":[{"color":0},{"color":0}]})",
               R"([{"color":0,"passengerCapacity":2}])"),
         "tileMatrix[0].tileArray[0].passengers: a plain cell holds at most one passenger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const ShipLevelRead r = ShipLevelReader::FromText(c.text);
        EXPECT_FALSE(r.ok);
        // Searching backwards from position 0 can match only there, so this holds just when the
        // message starts with the expected text.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(ShipLevelReaderTest, AGoodFileReadsWithItsPieces) {
    // A well-formed level reads whole, pieces included.
    const ShipLevelRead r = ShipLevelReader::FromText(
        Level(R"({"passengers":[{"color":0,"isFrozen":true,"curtainState":2}]})"));
    // These checks stop the test on failure, because the lines after them dereference the cell and
    // index its first passenger.
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_NE(r.level.Cell(0, 0), nullptr);
    ASSERT_EQ(r.level.Cell(0, 0)->passengers.size(), 1u);
    EXPECT_TRUE(r.level.Cell(0, 0)->passengers[0].isFrozen);
    EXPECT_EQ(r.level.Cell(0, 0)->passengers[0].curtainState, 2);
    EXPECT_FLOAT_EQ(r.level.cameraPreset.cameraFov, 45);
}

}  // namespace
