#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/PlayerInfoCtrl.h"

#include <set>

namespace {
class GameLogicTest : public BusPlayFixture {};

glm::vec4 BodyColor(BusEx& bus) {
    GameObject* body = bus.gameObject().FindChild("LeaveOffset/offset/Body");
    return body->GetComponent<MeshRenderer>()->GetMaterial().Color();
}

// The shown digits' pictures, hundreds first ("125").
std::string DigitPictures() {
    std::string shown;
    for (int k = 2; k >= 0; --k) {
        GameObject* digit = GameObject::Find("MapBg/RoleLeftCount/" + std::to_string(k));
        const auto* r = digit ? digit->GetComponent<SpriteRenderer>() : nullptr;
        if (r && r->GetSprite()) shown += r->GetSprite()->path.back();
    }
    return shown;
}

glm::vec4 FigureColor(PassengerEx& p) {
    return p.gameObject().FindChild("Body")->GetComponent<MeshRenderer>()->GetMaterial().Color();
}

// Board set-up: every piece and passenger exists, the queue stands in its places, 18 shown.
TEST_F(GameLogicTest, BuildsBoardAndQueue) {
    GameLogic& logic = StartLevel(kRow);
    EXPECT_EQ(logic.BusExList.size(), 10u);
    ASSERT_EQ(logic.passengerExList.size(), 30u);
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
    EXPECT_EQ(logic.shownDigits[0], "0");
    EXPECT_EQ(logic.shownDigits[1], "3");
    EXPECT_EQ(logic.shownDigits[2], "");
}

// Board frame: file coordinates are turned -45.3 degrees and moved to (-1.2, 0, -2.4).
TEST_F(GameLogicTest, PiecesSitInTheTurnedBoardFrame) {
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
    EXPECT_EQ(Bus(9)->capability, 6);
    EXPECT_EQ(Bus(9)->onboardCount, 6);
}

// Level 0 plays the file's colours and points at the fourth bus.
TEST_F(GameLogicTest, FirstLevelUsesFileColoursAndPointsAtBusThree) {
    GameLogic& logic = StartLevel(kTutorial, /*randomColors=*/true);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(GameLogic::Mapping().realColor[c], c);
    EXPECT_EQ(BodyColor(*Bus(2)), PublicConst::Colors[2]);
    ASSERT_TRUE(logic.guideFinger);
    const glm::vec3 finger = logic.guideFinger->transform().Position();
    const glm::vec3 bus3 = Bus(3)->transform().Position();
    EXPECT_NEAR(finger.x, bus3.x, 1e-4);
    EXPECT_NEAR(finger.y, bus3.y + 5, 1e-4);
    EXPECT_NEAR(finger.z, bus3.z - 3, 1e-4);
    EXPECT_EQ(logic.guideBusNameIdx, 2);
    EXPECT_EQ(logic.BusParent()->GetChild(0), logic.guideFinger.Get());
}

// The tutorial pointer moves down the bus list as the pointed bus is sent, then goes away.
TEST_F(GameLogicTest, TutorialPointerWalksDownTheBuses) {
    GameLogic& logic = StartLevel(kTutorial);
    ParkBus(0, 1);  // not the pointed bus: noted, the pointer stays on bus 3
    EXPECT_NEAR(logic.guideFinger->transform().Position().x, Bus(3)->transform().Position().x,
                1e-4);
    ParkBus(3, 2);  // the pointed bus: bus 2 is next (bus 0 was noted already)
    EXPECT_NEAR(logic.guideFinger->transform().Position().x, Bus(2)->transform().Position().x,
                1e-4);
    ParkBus(2, 3);
    EXPECT_NEAR(logic.guideFinger->transform().Position().x, Bus(1)->transform().Position().x,
                1e-4);
    ParkBus(1, 4);
    Driver().StepFrame();
    EXPECT_FALSE(logic.guideFinger);
}

// From level 1 on the colours are shuffled, but buses and passengers of one file colour match.
TEST_F(GameLogicTest, ShuffledColoursKeepFileColoursTogether) {
    GameLogic& logic = StartLevel(kPairs, /*randomColors=*/true);
    (void)logic;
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

// Digits: 125 passengers show 1, 2, 5.
TEST_F(GameLogicTest, PassengersLeftDigits) {
    GameLogic& logic = StartLevel(kCrowd);
    EXPECT_EQ(logic.shownDigits[0], "5");
    EXPECT_EQ(logic.shownDigits[1], "2");
    EXPECT_EQ(logic.shownDigits[2], "1");
    EXPECT_TRUE(GameObject::Find("MapBg/RoleLeftCount/2"));

    EXPECT_EQ(DigitPictures(), "125");
}

// The digits' pictures follow the count as passengers board, and when the level restarts.
TEST_F(GameLogicTest, DigitPicturesFollowTheCount) {
    GameLogic& logic = StartLevel(kPairs);  // queue: blue x4, red x8; bus0, bus1 red, bus2 blue
    EXPECT_EQ(DigitPictures(), "16");
    for (int bus : {2, 0}) {  // sixteen down to twelve, then below ten: the tens digit goes
        TapBus(bus);
        ASSERT_TRUE(WaitArrived(bus));
    }
    for (size_t left : {15u, 12u, 9u}) {
        ASSERT_TRUE(StepUntil([&] { return logic.passengerExList.size() <= left; }, 10));
        EXPECT_EQ(DigitPictures(), std::to_string(logic.passengerExList.size()));
    }
    logic.ClearMap();
    Driver().StepFrame();
    EXPECT_EQ(DigitPictures(), "16");
}

// Cups: none before level index 5; from 5 on "cupCount" pieces, limited by the pieces there are.
TEST_F(GameLogicTest, CupsFromLevelFive) {
    GameLogic& logic = StartLevel(kLeftover);
    EXPECT_TRUE(logic.busCupIdx.empty());
    EXPECT_FALSE(Bus(0)->ShowCupFlag);
}

TEST_F(GameLogicTest, CupsOnLevelFiveAreCappedByPieces) {
    GameLogic& logic = StartLevel(kCrowd);
    ASSERT_EQ(logic.busCupIdx, std::vector<int>{0});
    EXPECT_TRUE(Bus(0)->ShowCupFlag);
    EXPECT_TRUE(Bus(0)->gameObject().FindChild("LeaveOffset/offset/Cup")->ActiveSelf());
}

// Slots at level start: VIP locked, Video slots 6 and 7 locked with their lock shown.
TEST_F(GameLogicTest, SlotsStartState) {
    StartLevel(kRow);
    for (int p = 0; p < 8; ++p) {
        const bool locked = p == 0 || p == 6 || p == 7;
        EXPECT_EQ(Slot(p)->isUnlock, !locked) << p;
    }
    EXPECT_TRUE(Slot(0)->IsVipPos);
    EXPECT_EQ(Slot(6)->lockType, LockType::Video);
    EXPECT_TRUE(Slot(6)->gameObject().FindChild("UnlockBg")->ActiveSelf());
    EXPECT_FALSE(Slot(3)->gameObject().FindChild("UnlockBg")->ActiveSelf());
    int slot = -2;
    Logic().GetEmptyWaitPos(slot, true);
    EXPECT_EQ(slot, 1);
}
// Try again: the board and queue are built afresh, the slots emptied, the same cup pieces kept.
TEST_F(GameLogicTest, ClearMapRebuildsTheLevel) {
    GameLogic& logic = StartLevel(kCrowd);
    ParkBus(0, 1);
    ASSERT_TRUE(Slot(1)->HasBus());
    logic.collectFlagCount = 3;
    logic.ClearMap();
    Driver().StepFrame();
    EXPECT_EQ(logic.collectFlagCount, 0);
    EXPECT_FALSE(Slot(1)->HasBus());
    ASSERT_EQ(logic.BusExList.size(), 1u);
    EXPECT_EQ(logic.BusExList.front()->waitPosIndex, -1);
    EXPECT_EQ(logic.passengerExList.size(), 125u);
    EXPECT_EQ(logic.busCupIdx, std::vector<int>{0});
    EXPECT_TRUE(logic.BusExList.front()->ShowCupFlag);
    for (const auto& [c, list] : logic.colorBoardBusDic) EXPECT_TRUE(list.empty()) << c;
    // Only the rebuilt pieces remain under the board and the pier.
    EXPECT_EQ(logic.BusParent()->ChildCount(), 1);
    EXPECT_EQ(GameObject::Find("RoleParent")->ChildCount(), 3 + 125);
}
}  // namespace
