#pragma once
// MainBtnLeftTime: the countdown label of an activity button ("BtnTime"). SetData starts it
// with the seconds left; it steps down by an hour while more than a day is left, by a minute
// while more than an hour is left, else by a second, rewriting the text at each step, and stops
// changing at 0. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <cstdint>

class GameObject;

class MainBtnLeftTime : public Component {
public:
    static constexpr const char* kPath = "UI/StartView";

    void SetData(int64_t seconds);
    int64_t TotalLeftSecond() const { return totalLeftSecond; }

    // The step (seconds) for `left` seconds left.
    static int64_t StepFor(int64_t left);

    const char* TypeName() const override { return "MainBtnLeftTime"; }
    void Update(float dt) override;

private:
    void WriteText();

    Handle<GameObject> timeText;
    int64_t totalLeftSecond = 0;
    double tempS = 0;
    int64_t tempT = 0;
};
