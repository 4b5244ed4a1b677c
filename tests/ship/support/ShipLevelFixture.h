#pragma once
// ShipLevelFixture: plays ship-mode levels headless. Each test describes its level with a
// LevelBuilder (or names a fixture level file); the fixture writes it into a temporary
// resources root beside the game's own prefabs and scene, stores it as the ship level, loads
// "ShipGame" and records what the level asks of its screens.
#include "config/ShipLevelCfg.h"
#include "ship/ShipScreens.h"
#include "support/EngineFixture.h"
#include "support/ResourcesRoot.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class NodeDisableEx;
class NodeExample;
class ShipEx;
class ShipGameLogic;
class ShipRoleInstance;

// A level file put together in code: cells default to empty floor.
class LevelBuilder {
public:
    LevelBuilder(int gridX, int gridY);
    LevelBuilder& Passenger(int x, int y, ShipRole role);
    LevelBuilder& Passenger(int x, int y, int color) { return Passenger(x, y, ShipRole{color}); }
    LevelBuilder& Block(int x, int y);
    LevelBuilder& Tunnel(int x, int y, int orientation, std::vector<ShipRole> queue);
    LevelBuilder& Ship(int color, int capacity, int reserved = 0);
    nlohmann::json Json() const;

private:
    int gridX, gridY;
    nlohmann::json cells;  // [y][x]
    nlohmann::json ships = nlohmann::json::array();
};

// Screens the level opened, in order, with the game time of each.
class RecordingShipScreens : public IShipScreens {
public:
    struct Call {
        std::string what;  // "game", "finish", "fail0", "fail1", "banner"
        double time;
    };
    void OpenGameSceneView() override;
    void OpenFinishView() override;
    void OpenFailView(int failResult) override;
    void ShowBannerAd() override;
    int Count(const std::string& what) const;
    std::vector<Call> calls;
};

// The shipped scenes, prefabs and pictures; the level files are the test's own.
struct ShipResourcesRoot {
    ShipResourcesRoot();
    ResourcesRoot dir;
};

class ShipLevelFixture : private ShipResourcesRoot, public EngineFixture {
protected:
    ShipLevelFixture();
    ~ShipLevelFixture() override;

    // Writes the level (as level index 0) and plays it: scene loaded, board built, shapes chosen.
    void Play(const LevelBuilder& level);
    void PlayJson(const nlohmann::json& level);
    // Plays a fixture level from tests/fixtures/ship/ (file name without extension).
    void PlayFixture(const std::string& name);

    ShipGameLogic& Logic();
    ShipRoleInstance* RoleAt(int x, int y);
    NodeExample* Cell(int x, int y);
    ShipEx* PierShip();
    // Taps the passenger on cell (x, y); false when there is none.
    bool TapRole(int x, int y);
    // One move: the passenger on (x, y) leaves the board and everything settles.
    void Move(int x, int y);
    // The passenger views in the scene, in creation order; boarded ones are gone.
    std::vector<ShipRoleInstance*> Passengers();
    // Wait slot i (0..6, left to right) as the scene holds it; null when there is none.
    NodeExample* WaitSlot(int i);
    // Slots that hold a passenger.
    int WaitingCount();
    // Frame cell (i, j) of the board's frame, and how many frame cells the scene holds.
    NodeDisableEx* FrameCell(int i, int j);
    int FrameCellCount();
    // The ship queue, pier ship first.
    std::vector<ShipEx*> Ships();
    // Steps until nobody walks, no ship moves and no passenger waits to sit down.
    void Settle(double maxSeconds = 10);
    std::string Root() const { return dir.Path(); }

    RecordingShipScreens screens;
    ShipScreens::Installation screensInstalled{&screens};
};
