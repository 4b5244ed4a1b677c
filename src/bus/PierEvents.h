#pragma once
// PierEvents: what the pier tells the rest of the level as it runs. The pier owns slots, queue
// and leave queue; the level around it (the board's bus list, the counter digits, the tutorial
// pointer, the win and loss screens) hears of each change here and acts on its own state.
// Implemented by GameLogic, which outlives its pier. Main thread only.
class BusEx;

class PierEvents {
public:
    virtual ~PierEvents() = default;
    // The queue got shorter (a passenger walked off to a bus): redraw what counts it.
    virtual void QueueChanged() = 0;
    // The first walk into the queue began.
    virtual void QueueWalkedIn() = 0;
    // `bus` was given a slot by a tap.
    virtual void BusAssigned(BusEx& bus) = 0;
    // A bus stood in its slot.
    virtual void BusArrived() = 0;
    // `bus` has driven away: forget and destroy it.
    virtual void BusGone(BusEx& bus) = 0;
    // A board bus was tapped: true when the armed helicopter took it instead of the road.
    virtual bool LiftOnTap(BusEx& bus) = 0;
    // The last bus of the leave queue has gone.
    virtual void LeaveQueueEmpty() = 0;
    // Every slot holds a bus the head cannot board and none is free, or nothing on the board
    // can move and no bus in a slot can ever take the head.
    virtual void SlotsBlocked() = 0;
    // Something on the board can still be sent to a slot (see BoardBuilder::BoardCanMove).
    virtual bool BoardCanMove() = 0;
};
