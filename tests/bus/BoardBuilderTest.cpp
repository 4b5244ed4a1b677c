// Play-tests of laying out a level: pieces in the turned board frame, the queue at its places,
// the colour shuffle, the cups, and the process-wide list of bus colours.
#include "BusPlayFixture.h"

#include "bus/BoardBuilder.h"
#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayerInfoCtrl.h"

#include <set>

namespace {
class BoardBuilderTest : public BusPlayFixture {};

glm::vec4 FigureColor(PassengerEx& p) {
    return p.gameObject().FindChild("Body")->GetComponent<MeshRenderer>()->GetMaterial().Color();
}

// Board set-up: every piece and passenger exists, the queue stands in its places, 18 shown.
TEST_F(BoardBuilderTest, BuildsBoardAndQueue) {
    GameLogic& logic = StartLevel(kRow);
    EXPECT_EQ(BusesInScene(), 10);
    ASSERT_EQ(logic.Queue().size(), 30u);
    EXPECT_EQ(screens.gameViews, 1);
    const glm::vec3 board = logic.LineBoardPos();
    const glm::vec3 corner = logic.LineCornerPos();
    EXPECT_NEAR(Passenger(0)->transform().Position().x, board.x, 1e-4);
    EXPECT_NEAR(Passenger(0)->transform().Position().z, board.z, 1e-4);
    EXPECT_NEAR(Passenger(5)->transform().Position().x, board.x + 5, 1e-4);
    EXPECT_NEAR(Passenger(14)->transform().Position().x, corner.x, 1e-4);
    EXPECT_NEAR(Passenger(14)->transform().Position().z, corner.z + 2, 1e-4);
    EXPECT_TRUE(Passenger(17)->FigureVisible());
    EXPECT_FALSE(Passenger(18)->FigureVisible());
    // The hidden rest wait on the spawn point.
    const glm::vec3 born = GameObject::Find("RoleParent/LineBornPos")->transform().Position();
    EXPECT_NEAR(Passenger(25)->transform().Position().z, born.z, 1e-4);
    EXPECT_EQ(DigitPictures(), "30");
    EXPECT_FALSE(GameObject::Find("MapBg/RoleLeftCount/2"));
}

// Board frame: file coordinates are turned -45.3 degrees and moved to (-1.2, 0, -2.4).
TEST_F(BoardBuilderTest, PiecesSitInTheTurnedBoardFrame) {
    GameLogic& logic = StartLevel(kRow);
    // bus1 stands at file position (1.6, 6).
    const glm::vec3 p = Bus(1)->transform().Position();
    const float a = glm::radians(-45.3f);
    const glm::vec3 expected{-1.2f + 1.6f * std::cos(a) + 6 * std::sin(a), 0,
                             -2.4f - 1.6f * std::sin(a) + 6 * std::cos(a)};
    EXPECT_NEAR(p.x, expected.x, 1e-3);
    EXPECT_NEAR(p.z, expected.z, 1e-3);
    EXPECT_EQ(Bus(1)->gameObject().Parent(), logic.BusParent());
    EXPECT_EQ(Bus(1)->waitPosIndex, -1);
    EXPECT_EQ(Bus(9)->Seats(), 6);
    EXPECT_EQ(Bus(9)->Capability(), 6);
    EXPECT_EQ(Bus(9)->OnboardCount(), 6);
}

// From level 1 on the colours are shuffled, but buses and passengers of one file colour match.
TEST_F(BoardBuilderTest, ShuffledColoursKeepFileColoursTogether) {
    StartLevel(kPairs, /*randomColors=*/true);
    std::set<int> real(GameLogic::Mapping().realColor.begin(),
                       GameLogic::Mapping().realColor.end());
    EXPECT_EQ(real.size(), 10u);
    // Queue: blue x4 then red; bus0 and bus1 are red, bus2 blue.
    EXPECT_EQ(BodyColor(*Bus(0)), BodyColor(*Bus(1)));
    EXPECT_EQ(FigureColor(*Passenger(0)), GameLogic::Mapping().Colors[5]);
    EXPECT_EQ(FigureColor(*Passenger(4)), GameLogic::Mapping().Colors[4]);
    EXPECT_EQ(BodyColor(*Bus(2)), PublicConst::Colors[GameLogic::Mapping().realColor[5]]);
    EXPECT_EQ(Bus(2)->myColor, 5);
}

// Cups: none before level index 5; from 5 on "cupCount" pieces, limited by the pieces there are.
TEST_F(BoardBuilderTest, CupsFromLevelFive) {
    StartLevel(kLeftover);
    EXPECT_FALSE(Bus(0)->ShowCupFlag);
    EXPECT_FALSE(CupShown(0));
}

TEST_F(BoardBuilderTest, CupsOnLevelFiveAreCappedByPieces) {
    StartLevel(kCrowd);  // one piece, "cupCount" 2
    ASSERT_EQ(BusesInScene(), 1);
    EXPECT_TRUE(Bus(0)->ShowCupFlag);
    EXPECT_TRUE(CupShown(0));
}

// The list of bus colours seen grows with each level's new colours, survives another try and
// a new scene, and only a reset of the process empties it.
TEST_F(BoardBuilderTest, BusColoursSeenOutliveTheScene) {
    StartLevel(kPairs);  // two red buses (4), a blue one (5), one of colour 7
    EXPECT_EQ(BoardBuilder::LevelHasBusColorList(), (std::vector<int>{4, 5, 7}));
    Logic().ClearMap();
    Driver().StepFrame();
    EXPECT_EQ(BoardBuilder::LevelHasBusColorList(), (std::vector<int>{4, 5, 7}));
    StartLevel(kDown);  // colours 0 and 1 are new
    EXPECT_EQ(BoardBuilder::LevelHasBusColorList(), (std::vector<int>{4, 5, 7, 0, 1}));
    BoardBuilder::ResetStatics();
    EXPECT_TRUE(BoardBuilder::LevelHasBusColorList().empty());
    EXPECT_EQ(BoardBuilder::Mapping().realColor[3], 3);
}

// A skin in use whose bus templates are not shipped (an index past the skin table): one error
// line, and the buses of the first skin play instead of an empty board.
TEST_F(BoardBuilderTest, SkinWithoutBusesFallsBackToTheFirst) {
    PlayerInfoCtrl::SaveCurUseSkinIndex(PublicConst::SkinMax + 3);
    StartLevel(kPairs);
    EXPECT_EQ(BusesInScene(), 4);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "has no bus templates; the buses wear skin 0"), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "is missing"), 0);
    EXPECT_EQ(Bus(0)->gameObject().FindChild("LeaveOffset/offset/Trim"), nullptr);
}

// Every skin of the table dresses the buses in its own templates: no fallback, and no two
// skins give a bus the same shape.
TEST_F(BoardBuilderTest, EverySkinBuildsItsOwnBuses) {
    std::set<std::string> shapes;
    for (int skin = 0; skin < PublicConst::SkinMax; ++skin) {
        PlayerInfoCtrl::SaveCurUseSkinIndex(skin);
        StartLevel(kPairs);
        ASSERT_EQ(BusesInScene(), 4) << "skin " << skin;
        GameObject& bus = Bus(0)->gameObject();
        GameObject* body = bus.FindChild("LeaveOffset/offset/Body");
        ASSERT_NE(body, nullptr) << "skin " << skin;
        const MeshRenderer& r = *body->GetComponent<MeshRenderer>();
        GameObject* trim = bus.FindChild("LeaveOffset/offset/Trim");
        EXPECT_EQ(trim != nullptr, skin != 0) << "skin " << skin;
        const std::string shape = std::string(PrimitiveMeshName(r.mesh)) + " " +
                                  std::to_string(r.size.y) + " " +
                                  std::to_string(trim ? trim->ChildCount() : 0);
        EXPECT_TRUE(shapes.insert(shape).second)
            << "skin " << skin << " looks like another: " << shape;
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error, "has no bus templates"), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "is missing"), 0);
}
}  // namespace
