#pragma once
// ShipScreensFixture: plays ship-mode levels headless with the real screens: the shipped scenes,
// templates, pictures and texts, and the test's own ship level index and level files. A level
// is given as rows of cells ("." floor, a digit: a passenger of that colour, "B<d>": a bomb
// passenger of colour d with timer 1) and the ships (colour, seats); each level record pays
// the coins and crystals given. Tap helpers send the puzzle the taps a player makes.
#include "bridge/EventJournal.h"
#include "support/EngineFixture.h"
#include "support/RecordingJournal.h"
#include "support/ResourcesRoot.h"

#include <string>
#include <utility>
#include <vector>

class GameObject;
class ShipRoleInstance;

struct ShipTestLevel {
    std::vector<std::string> rows;           // row 0 first, cells separated by spaces
    std::vector<std::pair<int, int>> ships;  // colour, seats
    int coin = 25;
    int crystal = 30;
    std::string pieceInfo;
};

struct ShipScreensRoot {
    // `shippedLevels`: the shipped ship level index and level files instead of the test's own.
    explicit ShipScreensRoot(bool shippedLevels = false);
    ResourcesRoot dir;
};

class ShipScreensFixture : private ShipScreensRoot, public EngineFixture {
protected:
    ShipScreensFixture();
    // A screen of that size in pixels (the pictures at a wide window).
    ShipScreensFixture(int screenWidth, int screenHeight);
    // The shipped ship levels and calendar; WriteLevels is not for these.
    struct ShippedLevels {};
    explicit ShipScreensFixture(ShippedLevels, int screenWidth = 768, int screenHeight = 1425);
    ~ShipScreensFixture() override;

    // Writes the levels as ship levels 0, 1, ... of the index.
    void WriteLevels(const std::vector<ShipTestLevel>& levels);
    // Stores ship level `index` and loads "ShipGame"; the board is built when it returns.
    void PlayLevel(int index);
    // The passenger standing on cell (x, y), or null.
    ShipRoleInstance* RoleAt(int x, int y);
    // Taps the passenger on (x, y) and lets it walk; false when there is none.
    bool TapRole(int x, int y);
    // Steps until no passenger walks and no ship moves (or `maxSeconds`).
    void Settle(double maxSeconds = 10);
    // The element at `path` (from a scene root), or null.
    static GameObject* Ui(const std::string& path);
    // The text an element shows ("" without one).
    static std::string UiText(const std::string& path);
    static bool UiShown(const std::string& path);
    std::string Root() const { return dir.Path(); }
    // How many times the analytics line ("<id> <description>") was sent.
    int Sent(const std::string& line) const;

    RecordingJournal journal;
    Zintra::EventJournal::Installation journalInstalled{&journal};
};
