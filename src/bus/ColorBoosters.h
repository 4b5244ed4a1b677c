#pragma once
// ColorBoosters: the two colour boosters of the main-mode board. The bus shuffle lets every
// bus still on the board flash for 2.1 s, then deals the colours out again within each seat
// type, so each size class keeps its colours and only which bus has which changes. The
// passenger re-order lets the queue flash for 2.1 s, then puts the colours of the waiting
// buses' free seats at the front, the next passengers grouped by colour behind them and the
// rest as they stood, and tries boarding again. A passenger that boards during the flashing
// boards with the colour it has then, and that colour leaves the colours dealt afterwards.
// Owned by GameLogic, one per scene; its timed routines run on GameLogic's component. It reads
// the board's buses and the pier's slots and queue, and changes colours only through the
// pieces' own methods. Main thread only. A booster asked for while the same one runs is
// refused (false); another try (Clear) stops both.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

#include <map>
#include <vector>

class BoardBuilder;
class BusEx;
class Component;
class PassengerEx;
class Pier;

class ColorBoosters {
public:
    static constexpr double kFlashSeconds = 2.1;

    ColorBoosters(Component& host, BoardBuilder& board, Pier& pier);

    // Starts the bus shuffle; false when one is running already.
    bool UseBusColorItem();
    // Starts the passenger re-order; false when one is running already.
    bool UsePassengerColorItem();
    bool BusColorRunning() const { return busColorState; }
    bool PassengerColorRunning() const { return passengerColorState; }
    // Another try: both stop where they are, nothing flashes any more.
    void Clear();

private:
    Routine ChangeBusColor();
    Routine ResetPassengerColor();
    void NoteLeavers();

    Component& host;
    BoardBuilder& board;
    Pier& pier;
    bool busColorState = false;
    bool passengerColorState = false;
    // Seat type -> the colours of the buses taking part.
    std::map<int, std::vector<int>> busColorPool;
    // The buses taking part in the shuffle, in board order.
    std::vector<Handle<BusEx>> shuffledBuses;
    std::vector<int> oldColorsList;
    // The passengers flashing now; one that walks off to a bus meanwhile leaves this list.
    std::vector<Handle<PassengerEx>> flashingPassengers;
    RoutineHandle busRoutine, passengerRoutine;
};
