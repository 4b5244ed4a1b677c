#pragma once
// ShipModel: the ship-mode rules as a plain value, fast enough to search: the board, the ship
// queue, the seven-place wait line, tunnels and every special state a passenger carries
// (curtains, chains, ice, bombs, reserved seats; a secret colour changes nothing but the look).
// One tap is one move played until everything has settled, in the order the "ShipGame" scene
// runs it (evaluation at the tap, seat-downs, stuck checks, ships sailing, waiting passengers
// walking over). The decisions come from ShipRules, the same functions the scene applies.
// Plain value, any thread. A level the model cannot play (see ShipLevelReader) is never built.
#include "config/ShipLevelCfg.h"
#include "ship/PathGrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What does not change while a level is played.
struct ShipBoardLayout {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> blocked;          // per cell (y * width + x)
    std::vector<uint8_t> tunnel;           // per cell
    std::vector<int> tunnelOut;            // tunnel cell -> its out cell, else -1
    std::vector<int> feedingTunnel;        // out cell -> the tunnel that feeds it, else -1
    std::vector<std::vector<int>> queues;  // tunnel cell -> passenger ids, first out first
    std::vector<int> startPassenger;       // plain cell -> passenger id, else -1
    std::vector<ShipRole> roles;           // passenger id -> record
    std::vector<ShipConfig> ships;
    // Neighbours a chain or bomb watches: left, right, up, down, those inside the grid.
    std::vector<std::vector<int>> sides;

    static ShipBoardLayout From(const ShipLevelCfg& cfg);
    // The out cell of a tunnel at (x, y) facing `orientation` (0 up, 1 right, 2 down, 3 left),
    // which may lie off the board.
    static GridPoint TunnelOut(int x, int y, int orientation);
    int Cell(int x, int y) const { return y * width + x; }
};

// One passenger as the pictures show it: colour, then r reserved, a able to go, c/o curtain
// closed/open, k chains left, i ice cracks while it holds, b bomb moves left.
std::string ShipPassengerText(const ShipRole& role, bool able, int box, int chains, int frozen,
                              int bombSteps);

class ShipModel {
public:
    enum class Outcome : uint8_t { Playing, Won, Lost };
    enum class Tap : uint8_t { NoPassenger, Refused, Moved };

    explicit ShipModel(const ShipBoardLayout* layout);

    // A tap on cell (x, y), played until the board has settled.
    Tap TapCell(int x, int y);
    // Cells whose passenger would leave the board if tapped now, in cell order.
    std::vector<int> TappableCells() const;
    // Whether the passenger on `cell` would walk straight to the pier ship.
    bool WouldBoard(int cell) const;

    Outcome GetOutcome() const { return outcome; }
    const std::string& LossReason() const { return lossReason; }
    // The state as bytes: equal keys, equal futures.
    std::string Key() const;
    // A short text picture: the board row by row (row 0 first), the wait line and the ships.
    std::string Picture() const;
    int ShipsLeft() const;
    const ShipBoardLayout& Layout() const { return *layout; }

private:
    struct Passenger {
        int8_t where = 0;  // 0 not out of its tunnel yet, 1 on the board, 2 waiting, 3 seated
        int16_t cell = -1;
        int8_t able = 0;  // once able to go it stays so, as the scene's animState does
        int8_t box = 0;
        uint8_t seen = 0;  // bit k: a departure seen from watched side k
        int8_t chains = 2;
        int8_t bombSteps = -1;
        int8_t bombLit = 0;
        int8_t bombLitBefore = 0;
        int8_t frozen = 0;  // cracks so far, kept at most 5 (the ice is gone from there on)
        int8_t slot = -1;   // wait slot 0..6 once bound for the wait line
    };

    bool Walkable(int cell) const;
    bool Held(int cell) const;
    bool CanReachExit(int cell) const;
    int ChainCount(const Passenger& p, int id) const;
    bool AnySideCleared(const Passenger& p, int id) const;
    void Create(int id, int cell);
    void Release(int tunnelCell);
    void TakeOffCell(int id);
    void Evaluate(int id, bool initCheck);
    void EvaluateAll(bool initCheck);
    void Crack(Passenger& p, int id);
    bool CanBoard(int id) const;
    void Promise(int id);
    void StuckCheck();
    void Lose(const std::string& reason);
    // The pier ship took its seats; sail while it is full, bring waiting passengers over.
    void SeatAndSail(int seated);
    int WaitingCount() const;

    const ShipBoardLayout* layout;
    std::vector<int16_t> occupant;  // plain cell -> passenger standing there, else -1
    std::vector<uint8_t> released;  // tunnel cell -> passengers released so far
    std::vector<int16_t> order;     // passengers alive (board and wait line), creation order
    std::vector<Passenger> people;
    std::array<int16_t, 7> wait;
    int ship = 0;
    int promised = 0;        // seats of the pier ship promised
    int reservedTaken = 0;   // reserved seats promised
    int lastDeparture = -1;  // cell
    bool explodePending = false;
    Outcome outcome = Outcome::Playing;
    std::string lossReason;
};
