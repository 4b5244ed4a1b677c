/*
 * Carries buses in a loop along a straight line, each one jumping back to the start when its ride
 * ends. CreateSliderBuses, which needs SetBoard first, puts every new bus in both lists and
 * releases the first; FixedUpdate then hands the moving ones to Ride, which releases the next
 * waiting bus once the spacing is reached. sliderBusExList holds all buses still on the slider and
 * feeds the count digits, while waitStartBusList holds those parked at the start.
 */
#include "bus/SliderEx.h"

#include "bus/BoardBuilder.h"
#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/PieceRules.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <string>

namespace {
constexpr float kDigitTilt = 72;
// The slider held on a tap, and again while the helicopter waits for its bus.
constexpr double kResumeSeconds = 1.0;
// Float steps of 0.02 s add up a hair short of a whole ride or of the 1.4 spacing.
constexpr float kStepSlack = 1e-4f;
// How many buses a slider's numbering counts to (`totalIdx`).
constexpr int kSliderTotal = 10;

void Erase(std::vector<Handle<BusEx>>& list, const BusEx* bus) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Handle<BusEx>& h) { return !h || h.Get() == bus; }),
               list.end());
}

bool Holds(const std::vector<Handle<BusEx>>& list, const BusEx* bus) {
    return std::any_of(list.begin(), list.end(), [&](const Handle<BusEx>& h) { return h == bus; });
}
}  // namespace

void SliderEx::SetBoard(BoardBuilder* b) {
    board = b;
}

void SliderEx::Awake() {
    GameObject& self = gameObject();
    start = self.FindChild("StartPos");
    end = self.FindChild("EndPos");
    if (!start || !end) Log::Error("SliderEx: {} lacks StartPos or EndPos", self.Path());
    leftCount = self.FindChild("LeftCount");
    Spr0 = self.FindChild("LeftCount/Sp0");
    Spr1 = self.FindChild("LeftCount/Sp1");
    if (!Spr0 || !Spr1) Log::Error("SliderEx: {} lacks its count digits", self.Path());
}

void SliderEx::Start() {
    // Set in world space, so the digits keep the same tilt however the slider itself is turned.
    if (leftCount) leftCount->transform().SetRotation(MathUtil::Euler(kDigitTilt, 0, 0));
}

void SliderEx::FixedUpdate() {
    // The riders are collected before any moves, so a bus that Ride releases in this step starts
    // moving in the next one.
    riding.clear();
    for (const Handle<BusEx>& h : sliderBusExList) {
        if (BusEx* b = h.Get(); b && b->sliderMove && !b->move && !b->retreat) riding.push_back(b);
    }
    const float dt = Time::FixedDeltaTime();
    for (BusEx* b : riding) Ride(*b, dt);
}

void SliderEx::Ride(BusEx& bus, float dt) {
    Transform& t = bus.transform();
    t.SetPosition(t.Position() + bus.sliderMoveDirNormaliz * PublicConst::BusSliderMoveSpeed * dt);
    bus.sliderMoveCounting += dt;
    if (bus.sliderMoveCounting >= bus.sliderMoveTime - kStepSlack) {
        t.SetPosition(bus.sliderMoveStart);
        // The order matters: sliderMove is cleared first because AddToWaitStartList may set it
        // again, and the counter is zeroed last because that method lets the bus ride on only
        // while it is above 0.
        bus.sliderMove = false;
        AddToWaitStartList(&bus);
        bus.calledMoveNext = false;
        bus.sliderMoveCounting = 0;
    } else if (!bus.calledMoveNext && glm::distance(t.Position(), bus.sliderMoveStart) >=
                                          PublicConst::BusSliderOffset - kStepSlack) {
        // Allows one release per ride. At 2.5 units a second and steps of 0.02 s a bus moves 0.05
        // units a step, so a spacing of 1.4 is reached after 28 steps.
        bus.calledMoveNext = true;
        MoveNextWait(true);
    }
}

void SliderEx::CreateSliderBuses() {
    BoardBuilder* b = board.Get();
    if (!b) return;
    startPos = start ? start->transform().Position() : transform().Position();
    // Without an end point the ride has no length, and without a start point the slider's own
    // position serves.
    endPos = end ? end->transform().Position() : startPos;
    for (size_t i = 0; i < busConfig.seatTypes.size() && i < busConfig.colors.size(); ++i) {
        BusPiece config;
        config.seatTypes = {busConfig.seatTypes[i]};
        config.colors = {busConfig.colors[i]};
        GameObject* obj = b->InstantiateBus(config.seatTypes.front(), b->BusParent());
        if (!obj) continue;
        obj->SetName(gameObject().Name() + "_bus" + std::to_string(i));
        obj->transform().SetPosition(startPos);
        obj->transform().SetLocalRotation(transform().LocalRotation());
        BusEx* bus = b->AddBusToGameLogic(*obj, config);
        if (!bus) continue;
        bus->SetSliderBusData(startPos, endPos, this, static_cast<int>(i), kSliderTotal);
        bus->SetTrailShown(false);
        sliderBusExList.emplace_back(bus);
        waitStartBusList.emplace_back(bus);
    }
    FlushLeftCount();
    // The new buses have a counter of 0, so only init = true gets the first one moving.
    MoveNextWait(true);
}

void SliderEx::FlushLeftCount() {
    const PieceRules::CountDigits d =
        PieceRules::SliderCount(static_cast<int>(sliderBusExList.size()));
    if (Spr0) BusServices::SetSprite(*Spr0, "Sprite/NumFont/" + std::to_string(d.units));
    if (Spr1) {
        Spr1->SetActive(d.showTens);
        if (d.showTens) BusServices::SetSprite(*Spr1, "Sprite/NumFont/" + std::to_string(d.tens));
    }
}

void SliderEx::SliderMove(bool on) {
    for (const Handle<BusEx>& h : sliderBusExList) {
        if (!h) continue;
        if (!on) {
            h->sliderMove = false;
        } else if (h->sliderMoveCounting > 0) {
            // A counter above 0 marks a bus stopped part-way. Those at 0 are parked at the start
            // and must wait for MoveNextWait, or they would ride on top of each other.
            h->sliderMove = true;
        }
    }
    if (!on) {
        // A second hold cancels the pending resume, so the full second counts from the latest one.
        waitContinueMove.Stop();
        waitContinueMove = StartRoutine(ResumeLater());
    }
}

Routine SliderEx::ResumeLater() {
    co_await WaitSeconds(kResumeSeconds);
    BoardBuilder* b = board.Get();
    while (b && b->SlidersHeld()) co_await WaitSeconds(kResumeSeconds);
    SliderMove(true);
}

void SliderEx::RemoveBusEx(BusEx* bus) {
    Erase(sliderBusExList, bus);
    Erase(waitStartBusList, bus);
    FlushLeftCount();
}

void SliderEx::AddToWaitStartList(BusEx* bus) {
    // With others waiting the bus joins the back, at most once; with nobody waiting it sets off
    // again without a stop.
    if (!waitStartBusList.empty()) {
        if (!Holds(waitStartBusList, bus)) waitStartBusList.emplace_back(bus);
    } else if (bus->sliderMoveCounting > 0) {
        bus->sliderMove = true;
    }
}

void SliderEx::MoveNextWait(bool init) {
    while (!waitStartBusList.empty() && !waitStartBusList.front())
        waitStartBusList.erase(waitStartBusList.begin());
    if (waitStartBusList.empty()) return;
    BusEx* bus = waitStartBusList.front().Get();
    waitStartBusList.erase(waitStartBusList.begin());
    if (bus->sliderMoveCounting > 0 || init) bus->sliderMove = true;
}
