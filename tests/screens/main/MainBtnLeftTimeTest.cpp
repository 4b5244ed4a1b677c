#include "screens/main/MainBtnLeftTime.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/main/ViewParts.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class MainBtnLeftTimeTest : public EngineFixture {
protected:
    void SetUp() override {
        button = GameObject::Create("ActBtn");
        label = GameObject::Create("BtnTime", button);
        label->AddComponent<Text>();
        timer = &button->AddComponent<MainBtnLeftTime>();
    }
    std::string Shown() const { return ViewParts::ShownText(label); }
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    MainBtnLeftTime* timer = nullptr;
};

// Over an hour: minute steps; at an hour and below: second steps; the text follows each step.
TEST_F(MainBtnLeftTimeTest, StepsDownAndRewritesTheText) {
    timer->SetData(3660);
    EXPECT_EQ(Shown(), "1h 1m");
    Driver().StepSeconds(60.1);
    EXPECT_EQ(timer->TotalLeftSecond(), 3600);
    EXPECT_EQ(Shown(), "1h 0m");
    Driver().StepSeconds(1.05);
    EXPECT_EQ(timer->TotalLeftSecond(), 3599);
    EXPECT_EQ(Shown(), "59m 59s");
}

// A day and more counts in hours; the label stops at 0 and never goes negative.
TEST_F(MainBtnLeftTimeTest, StopsAtZero) {
    EXPECT_EQ(MainBtnLeftTime::StepFor(86401), 3600);
    EXPECT_EQ(MainBtnLeftTime::StepFor(86400), 60);
    EXPECT_EQ(MainBtnLeftTime::StepFor(3600), 1);
    timer->SetData(90000);
    EXPECT_EQ(Shown(), "1d 1h");
    timer->SetData(2);
    Driver().StepSeconds(3.5);
    EXPECT_LE(timer->TotalLeftSecond(), 0);
    const std::string last = Shown();
    Driver().StepSeconds(2);
    EXPECT_EQ(Shown(), last);
}
}  // namespace
