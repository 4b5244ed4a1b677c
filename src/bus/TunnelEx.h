#pragma once
// TunnelEx: a tunnel on the board ("TunnelType" 1, template "Prefab/TunnelObj"). It holds a
// list of buses and lets them out one at a time: the first when some bus leaves the board with
// a free way and the tunnel's exit is clear, every later one when the bus before it has left
// the board. Each released bus drives 4.5 units out of the mouth and is then an ordinary board
// bus. The count of buses inside shows on two digits over the mouth.
// Created by the board builder, which hands it its piece description and itself (the bus
// templates and the bus list the released buses join); destroyed with the board. Main thread
// only. Missing parts (rays, digits, barrier animation) log one error; the tunnel still works.
#include "bus/BusPiece.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

class BoardBuilder;
class BusEx;

class TunnelEx final : public Component {
public:
    // How far ahead of a ray point a bus closes the exit.
    static constexpr float kExitRayLength = 5.5f;
    // The drive out of the mouth: 4.5 units ahead at 4.5 x 6.6 units a second, placed exactly
    // after 0.15 s.
    static constexpr float kBornDistance = 4.5f;
    static constexpr float kBornSpeedFactor = 6.6f;
    static constexpr float kBornSeconds = 0.15f;

    BusPiece tunnelCfg;
    // Buses still inside, first out first; each with one seat type and one colour.
    std::vector<BusPiece> busList;
    int bornCount = 0;
    bool hasBornBus = false;

    void SetBoard(BoardBuilder* board);
    void SetData(const BusPiece& piece);
    // The exit check: when no bus has come out yet and no bus stands within 5.5 ahead of any
    // exit ray, starts the release and answers true.
    bool RayCheck();
    // The bus that came out last has left the board: the next comes out after the barrier has
    // half opened.
    void DelayBornBus();
    // Lets the next bus out now.
    void BornBus();
    void FlushLeftCount();
    int BusesInside() const { return static_cast<int>(busList.size()); }
    // A timed release has started and not yet let its bus out.
    bool Releasing() const { return releasing.IsRunning(); }

    const char* TypeName() const override { return "TunnelEx"; }
    void Awake() override;
    void Start() override;
    // Drives the bus that is coming out of the mouth.
    void FixedUpdate() override;

private:
    Routine ReleaseLater();

    Handle<BoardBuilder> board;
    std::vector<Handle<GameObject>> rayTrans;
    Handle<GameObject> Spr0, Spr1, leftCount;
    // The object whose animation opens the barrier (the tunnel itself).
    Handle<GameObject> taiGanAnim;
    RoutineHandle releasing;
    Handle<BusEx> emerging;
};
