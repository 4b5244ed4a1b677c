// Play-tests of the first level's pointer as the player sends buses.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "platform/core/GameObject.h"

namespace {
class TutorialGuideTest : public BusPlayFixture {
protected:
    static float PointerX() {
        GameObject* pointer = Pointer();
        return pointer ? pointer->transform().Position().x : -999;
    }
};

// The tutorial pointer moves down the bus list as the pointed bus is sent, then goes away.
TEST_F(TutorialGuideTest, PointerWalksDownTheBuses) {
    StartLevel(kTutorial);
    ParkBus(0, 1);  // not the pointed bus: noted, the pointer stays on bus 3
    EXPECT_NEAR(PointerX(), Bus(3)->transform().Position().x, 1e-4);
    ParkBus(3, 2);  // the pointed bus: bus 2 is next (bus 0 was noted already)
    EXPECT_NEAR(PointerX(), Bus(2)->transform().Position().x, 1e-4);
    ParkBus(2, 3);
    EXPECT_NEAR(PointerX(), Bus(1)->transform().Position().x, 1e-4);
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
    EXPECT_NEAR(PointerX(), Bus(3)->transform().Position().x, 1e-4);
    ParkBus(3, 1);
    EXPECT_NEAR(PointerX(), Bus(2)->transform().Position().x, 1e-4);
}

// Past level 0 there is no pointer.
TEST_F(TutorialGuideTest, NoPointerAfterTheFirstLevel) {
    StartLevel(kRow);
    EXPECT_EQ(Pointer(), nullptr);
}
}  // namespace
