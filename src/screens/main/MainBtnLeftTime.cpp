/*
 * Counts down in steps: Update drains tempS by the frame time, and when it falls below zero takes
 * one step off totalLeftSecond and rewrites the label. Until SetData is called the total is 0 and
 * Update returns at once.
 */
#include "screens/main/MainBtnLeftTime.h"

#include "platform/core/GameObject.h"
#include "screens/main/RemainingTime.h"
#include "screens/main/ViewParts.h"

int64_t MainBtnLeftTime::StepFor(int64_t left) {
    if (left > 86400) return 3600;
    if (left > 3600) return 60;
    return 1;
}

void MainBtnLeftTime::SetData(int64_t seconds) {
    if (!timeText) timeText = ViewParts(gameObject(), kPath).Find("BtnTime");
    totalLeftSecond = seconds;
    tempT = StepFor(seconds);
    tempS = static_cast<double>(tempT);
    WriteText();
}

void MainBtnLeftTime::WriteText() {
    const RemainingTime t = RemainingTime::Of(totalLeftSecond);
    ViewParts::SetFormat(timeText.Get(), t.key, t.values);
}

void MainBtnLeftTime::Update(float dt) {
    if (totalLeftSecond <= 0 || tempT <= 0) return;
    tempS -= dt;
    if (tempS >= 0) return;
    totalLeftSecond -= tempT;
    if (totalLeftSecond <= 0) return;  // the last text stays
    tempT = StepFor(totalLeftSecond);
    // Adding instead of assigning carries the overshoot on: from -0.2 with a step of 60 the next
    // wait is 59.8 seconds.
    tempS += static_cast<double>(tempT);
    WriteText();
}
