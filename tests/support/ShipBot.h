#pragma once
// ShipBot: plays ship-mode taps the way a player's finger does: the passenger standing on a
// cell is tapped on the screen, where the level's camera shows it, so the touch goes through
// the interface check and the ray cast like any other; then the board is left to settle
// (walks, ships sailing, a full ship's pause, a lit bomb going off). The cells to tap come from
// the caller (the level checker's search knows winning ones). Shared by the play-tests and
// the long-session tool; needs nothing of the test framework. Main thread; the driver outlives
// the bot.
class HeadlessDriver;
class ShipRoleInstance;

class ShipBot {
public:
    explicit ShipBot(HeadlessDriver& driver) : driver(driver) {}

    // Taps the passenger on cell (x, y) and lets the board settle. False when nobody stands
    // there, no point of it shows, or the touch did not move it off its cell.
    bool TapCell(int x, int y);
    // Steps until nothing moves and nothing is about to (or a minute of game time passed).
    void Settle();
    // The passenger bound to cell (x, y) that has not left it, or null.
    static ShipRoleInstance* RoleAt(int x, int y);
    int Taps() const { return taps; }

private:
    HeadlessDriver& driver;
    int taps = 0;
};
