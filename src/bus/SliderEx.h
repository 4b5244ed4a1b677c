#pragma once
// SliderEx: a conveyor on the board ("TunnelType" 2, template "Prefab/SliderObj"). Its buses
// all start stacked on "StartPos"; one rides to "EndPos" at 2.5 units a second, and when it is
// 1.4 from the start the next one sets off; a bus that reaches the end jumps back to the start
// and rides again, until the player taps it off. A tap on any of its buses pauses the whole
// slider; it resumes 1 s after the last tap, later while the helicopter booster is armed. The
// count of buses still on it shows on two digits. The slider steps its riding buses itself, so
// that a bus set off during a step starts on the next one whatever the order of the buses.
// Created by the board builder, which hands it its piece description and itself (bus
// templates, the bus list, whether sliders are held); destroyed with the board. The buses ride
// in their own fixed steps. Main thread only. Missing parts log one error.
#include "bus/BusPiece.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

class BoardBuilder;
class BusEx;

class SliderEx final : public Component {
public:
    BusPiece busConfig;
    glm::vec3 startPos{0}, endPos{0};
    std::vector<Handle<BusEx>> sliderBusExList;
    std::vector<Handle<BusEx>> waitStartBusList;

    void SetBoard(BoardBuilder* board);
    void SetData(const BusPiece& piece) { busConfig = piece; }
    // Creates the buses it carries (once laid out in the board).
    void CreateSliderBuses();
    // Pauses (false) every bus on the slider, with a resume 1 s later; resumes (true) those
    // that have ridden.
    void SliderMove(bool on);
    // `bus` has left the slider (a departure or a lift).
    void RemoveBusEx(BusEx* bus);
    // A bus is back on the start point.
    void AddToWaitStartList(BusEx* bus);
    // The next bus waiting on the start point sets off.
    void MoveNextWait(bool init);
    void FlushLeftCount();
    // The resume routine is pending.
    bool Paused() const { return waitContinueMove.IsRunning(); }

    const char* TypeName() const override { return "SliderEx"; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Routine ResumeLater();
    // One fixed step of a riding bus: along the track, back to the start at the end, and the
    // next bus set off once this one is 1.4 along.
    void Ride(BusEx& bus, float dt);

    Handle<BoardBuilder> board;
    Handle<GameObject> start, end, Spr0, Spr1, leftCount;
    RoutineHandle waitContinueMove;
    std::vector<BusEx*> riding;
};
