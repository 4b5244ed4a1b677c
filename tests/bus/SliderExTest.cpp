// Play-tests of a slider on the real "Game" scene: the ride at 2.5 units a second, the 1.4
// spacing, the lap back to the start, the pause on a tap and the resume, and a bus tapped off.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/SliderEx.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
class SliderExTest : public BusPlayFixture {
protected:
    SliderEx& Slider() { return *Piece("slider0")->GetComponent<SliderEx>(); }
    BusEx* Rider(int k) { return BusNamed("slider0_bus" + std::to_string(k)); }
};

// A 7-unit slider: each bus rides 2.8 s and jumps back; the next sets off 0.56 s after the one
// before it, 1.4 from the start.
TEST_F(SliderExTest, RidesAtConstantSpeedWithSpacing) {
    GameLogic& logic = StartLevel(kSlider);
    SliderEx& slider = Slider();
    EXPECT_NEAR(glm::distance(slider.startPos, slider.endPos), 7.0f, 1e-4);
    ASSERT_EQ(slider.sliderBusExList.size(), 3u);
    EXPECT_EQ(logic.Buses().size(), 3u);
    Handle<BusEx> a = Rider(0), b = Rider(1), c = Rider(2);
    EXPECT_FLOAT_EQ(a->sliderMoveTime, 2.8f);
    EXPECT_FALSE(a->TrailShown());
    // The level start took some steps: time the next lap of the first bus from its start.
    ASSERT_TRUE(StepUntil([&] { return a->sliderMoveCounting == 0 && a->sliderMove; }, 4));
    const double lapStart = Now();
    double bStart = -1, cStart = -1, lapEnd = -1;
    float lastCounting = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (bStart < 0 && b->sliderMove) bStart = Now();
            if (cStart < 0 && c->sliderMove) cStart = Now();
            if (lapEnd < 0 && a->sliderMoveCounting < lastCounting) lapEnd = Now();
            lastCounting = a->sliderMoveCounting;
            return lapEnd >= 0;
        },
        5));
    EXPECT_NEAR(lapEnd - lapStart, 2.8, 0.03);
    // The first lap of the level already started b and c; their gaps stay 0.56 s.
    const glm::vec3 pa = a->transform().Position(), pb = b->transform().Position();
    EXPECT_NEAR(glm::distance(pa, slider.startPos), 0, 0.06);
    EXPECT_NEAR(glm::distance(pb, slider.startPos), 7.0f - 1.4f, 0.06);
    EXPECT_NEAR(glm::distance(c->transform().Position(), slider.startPos), 7.0f - 2.8f, 0.06);
}

// From the level start all three stand on the start point; b sets off when a is 1.4 along,
// 0.56 s later, and c 0.56 s after b.
TEST_F(SliderExTest, NextBusSetsOffAfterPointFiftySixSeconds) {
    PlayerInfoCtrl::SaveLevel(kSlider);
    ASSERT_TRUE(Driver().LoadScene("Game"));
    GameLogic::Instance()->SetUseRandomColor(false);
    Driver().StepFrame();  // builds the board: the first bus sets off
    Handle<BusEx> a = Rider(0), b = Rider(1), c = Rider(2);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->sliderMove);
    EXPECT_FALSE(b->sliderMove);
    EXPECT_EQ(b->transform().Position(), Slider().startPos);
    EXPECT_EQ(c->transform().Position(), Slider().startPos);
    double bStart = -1, cStart = -1;
    float aAtB = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (bStart < 0 && b->sliderMove) {
                bStart = Now();
                aAtB = glm::distance(a->transform().Position(), Slider().startPos);
            }
            if (cStart < 0 && c->sliderMove) cStart = Now();
            return cStart >= 0;
        },
        3));
    EXPECT_NEAR(aAtB, 1.4f, 0.051f);
    EXPECT_NEAR(cStart - bStart, 0.56, 0.021);
}

// A tap on any slider bus pauses the whole slider for at least 1 s; a second tap meanwhile
// starts the second over; while sliders are held (the helicopter armed) it stays paused.
TEST_F(SliderExTest, TapPausesTheWholeSlider) {
    GameLogic& logic = StartLevel(kSlider);
    Handle<BusEx> a = Rider(0), b = Rider(1), c = Rider(2);
    ASSERT_TRUE(b->sliderMove && c->sliderMove);
    TapObject(b->gameObject());  // b drives off; the others stop where they are
    const double paused = Now();
    EXPECT_GE(b->waitPosIndex, 0);
    EXPECT_FALSE(a->sliderMove);
    EXPECT_FALSE(c->sliderMove);
    const glm::vec3 at = a->transform().Position();
    Driver().StepSeconds(0.5);
    TapObject(c->gameObject());  // c leaves too: the pause runs a full second from here
    const double again = Now();
    ASSERT_TRUE(StepUntil([&] { return a->sliderMove; }, 3));
    EXPECT_NEAR(Now() - again, 1.0, 0.04);
    EXPECT_GT(Now() - paused, 1.4);
    EXPECT_NEAR(glm::distance(a->transform().Position(), at), 0, 0.06);
    EXPECT_EQ(logic.Buses().size(), 3u);
}

// While sliders are held (the helicopter booster armed) a paused slider looks again every
// second and only resumes once they are not.
TEST_F(SliderExTest, HeldSliderResumesOnlyWhenReleased) {
    GameLogic& logic = StartLevel(kSlider);
    Handle<BusEx> a = Rider(0), b = Rider(1), c = Rider(2);
    bool held = true;
    logic.Board().SetSlidersHeld([&] { return held; });
    TapObject(c->gameObject());
    Driver().StepSeconds(2.5);
    EXPECT_FALSE(a->sliderMove);
    EXPECT_FALSE(b->sliderMove);
    EXPECT_TRUE(Slider().Paused());
    held = false;
    const double released = Now();
    ASSERT_TRUE(StepUntil([&] { return a->sliderMove; }, 2));
    EXPECT_LE(Now() - released, 1.0);
    EXPECT_TRUE(b->sliderMove);
}

// A bus tapped off the slider leaves it with its trail shown; the count drops, the others ride
// on.
TEST_F(SliderExTest, TappedBusLeavesTheSlider) {
    StartLevel(kSlider);
    Handle<BusEx> a = Rider(0);
    TapObject(a->gameObject());
    ASSERT_GE(a->waitPosIndex, 0);
    EXPECT_FALSE(a->sliderEx);
    EXPECT_TRUE(a->TrailShown());
    EXPECT_EQ(Slider().sliderBusExList.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return a && a->arriveWait; }, 10));
    EXPECT_TRUE(Rider(1)->sliderMove);
    // The one that left is no longer moved by the slider: it stays in its slot.
    const glm::vec3 parked = a->transform().Position();
    Driver().StepSeconds(1.0);
    EXPECT_EQ(a->transform().Position(), parked);
}
}  // namespace
