// Play-tests of the first level's pointer as the player sends buses.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "platform/core/GameObject.h"

namespace {
class TutorialGuideTest : public BusPlayFixture {
protected:
    // How far, in pixels, the pointer's tip lands on the screen from the middle of the bus's
    // roof.
    float PointerMiss(int piece) {
        GameObject* pointer = Pointer();
        BusEx* bus = Bus(piece);
        if (!pointer || !bus) return 1e6f;
        const glm::vec2 tip = ScreenPointOf(pointer->transform().Position());
        const glm::vec2 roof = ScreenPointOf(bus->transform().Position() + glm::vec3(0, 1, 0));
        return glm::length(tip - roof);
    }
    // The pointer lands on this bus and nearer to it than to any other bus.
    void ExpectPointsAt(int piece) {
        const float miss = PointerMiss(piece);
        EXPECT_LT(miss, 3) << "bus" << piece;
        for (int other = 0; Bus(other); ++other) {
            if (other != piece && Bus(other)->waitPosIndex < 0)
                EXPECT_GT(PointerMiss(other), miss * 4 + 20);
        }
    }
};

// The tutorial pointer moves down the bus list as the pointed bus is sent, then goes away.
TEST_F(TutorialGuideTest, PointerWalksDownTheBuses) {
    StartLevel(kTutorial);
    ParkBus(0, 1);  // not the pointed bus: noted, the pointer stays on bus 3
    ExpectPointsAt(3);
    ParkBus(3, 2);  // the pointed bus: bus 2 is next (bus 0 was noted already)
    ExpectPointsAt(2);
    ParkBus(2, 3);
    ExpectPointsAt(1);
    ParkBus(1, 4);
    Driver().StepFrame();
    EXPECT_EQ(Pointer(), nullptr);
}

// Another try puts the pointer back on bus 3, whatever was sent before.
TEST_F(TutorialGuideTest, AnotherTryPointsAtBusThreeAgain) {
    StartLevel(kTutorial);
    ParkBus(3, 1);
    ParkBus(2, 2);
    Logic().ClearMap();
    Driver().StepFrame();
    ASSERT_NE(Pointer(), nullptr);
    ExpectPointsAt(3);
    ParkBus(3, 1);
    ExpectPointsAt(2);
}

// Past level 0 there is no pointer.
TEST_F(TutorialGuideTest, NoPointerAfterTheFirstLevel) {
    StartLevel(kRow);
    EXPECT_EQ(Pointer(), nullptr);
}
}  // namespace
