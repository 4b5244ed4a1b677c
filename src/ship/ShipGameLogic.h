#pragma once
// ShipGameLogic: the controller of one ship-mode level in the scene "ShipGame". It builds the
// level from the level file of the stored ship level (board, frame, tunnels, passengers, wait
// line, ship queue), reads taps, runs the ship queue and the wait line, and decides win and
// loss; "try again" rebuilds the same level (ClearMap). One per scene, reached through the
// static gameLogic while it lives; it owns every piece of its level and destroys them on
// restart. Main thread only.
// Bad level data (a missing file, a tunnel pointing off the board) logs one line and the
// level is built as far as it makes sense; nothing here throws.
#include "config/ShipLevelCfg.h"
#include "platform/core/Component.h"
#include "shell/ClickedUIChecker.h"
#include "ship/NodeGrid.h"
#include "ship/PathGrid.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct Sprite;
class NodeExample;
class NodeDisableEx;
class ShipEx;
class ShipRoleInstance;

class ShipGameLogic : public Component, public IClickedUIChecker {
public:
    static ShipGameLogic* gameLogic;

    static constexpr float busPosY = 3.5f;     // z of the ships
    static constexpr float MapFirstY = -2.5f;  // z of row 0
    static constexpr float ShipLeaveX = 12.0f;
    static constexpr int WaitSlotCount = 7;
    static const std::array<float, 9> skinOffsetX;

    NodeGrid MapGrid;
    std::vector<Handle<NodeExample>> mapEx;  // [y * gridX + x]
    std::vector<Handle<NodeDisableEx>> frameEx;
    std::vector<Handle<ShipRoleInstance>> shiRoleInstList;
    std::vector<Handle<ShipEx>> BusExList;
    std::vector<Handle<NodeExample>> WaitPosLine;
    std::vector<Handle<ShipRoleInstance>> waitShipRoleList;
    // Cell of the last departure from the board. Cleared on restart: the old cells are gone.
    Node* preBoardPassengerNode = nullptr;
    bool waitFull = false;
    int64_t waitPosDataFullTime = -1;
    int64_t curBusDataFullTime = -1;
    bool failOpen = false;
    int collectFlagCount = 0;
    glm::vec3 boardPos{0, 0, 1};
    bool smoothBgmVolum = false;
    float tempVolum = 0;

    // The level played and the board scale of the current build.
    int ShipSkin() const { return shipSkin; }
    float BoardScale() const { return boardScale; }
    int GridX() const { return MapGrid.Width(); }
    int GridY() const { return MapGrid.Height(); }

    // Cells.
    NodeExample* GetMapNodeEx(int x, int y) const;
    glm::vec3 GetMapNodePos(int x, int y) const;
    glm::vec3 GetMapNodePathPos(int x, int y) const;
    // Board scale for a grid of that size.
    static float BoardScaleFor(int gridX, int gridY);
    // Local position of cell (x, y) in a board gridX wide.
    static glm::vec3 CellLocalPos(int x, int y, int gridX);

    // Used by the passengers and ships.
    ShipEx* GetCurBusEx() const;
    NodeExample* GetWaitPos();
    void AddShipRoleToWait(ShipRoleInstance* role);
    void CheckAllPassengerCanGo();
    void CheckFail();
    void CheckLogicFail();
    void RemovePassenger(ShipRoleInstance* role);
    std::vector<Node*> GetEndPosList() const;
    std::optional<std::vector<Node*>> FindPath(Node* start, Node* end);
    // The walk a tapped passenger on `start` takes: shortest over all exits, smallest x among
    // equals; nullopt when there is none.
    std::optional<std::vector<Node*>> FindExitPath(Node* start);
    // Whether any exit can be reached from `start` (exits tried in increasing x).
    bool CanReachExit(Node* start);
    void GameFail(int result);
    void ShipMove(bool init);
    bool CheckWaitPassenger(ShipEx* ship, bool justCheck);
    // Creates the passenger view for element 0 of the cell's list; `from` is where it appears
    // (null: on the cell itself).
    ShipRoleInstance* CreateShipRole(NodeExample* cell, NodeExample* from);

    // For the loss screen.
    void ResetFailOpend();
    void ClearMap();

    // A touch at this screen point: passes it to the passenger under it, unless an open
    // interface covers the point.
    void TapAt(const glm::vec2& screenPoint);
    bool CheckClickedUI(Canvas& canvas) override;

    // Sprites loaded at level start (null when the picture is missing; logged once then).
    static std::shared_ptr<Sprite> GetSprite(const std::string& path);
    // Puts the sprite on the object's SpriteRenderer, if it has one.
    static void ShowSprite(GameObject* object, const std::string& path);

    bool IsWon() const { return won; }
    GameObject* WinEffect() const { return winEffect.Get(); }

    const char* TypeName() const override { return "ShipGameLogic"; }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void LevelBuild();
    void BuildBoard(const ShipLevelCfg& cfg);
    void BuildFrame();
    void BuildWaitLine();
    void LinkTunnel(NodeExample* tunnel);
    Routine WinLater();
    void OnShipLeft(ShipEx* ship);
    PathGrid CurrentWalkability() const;

    Handle<GameObject> mainCamera;
    Handle<GameObject> mapParent;
    Handle<GameObject> waitParent;
    Handle<GameObject> roleParent;
    Handle<GameObject> winEffect;
    glm::vec2 tapPoint{0};
    int shipSkin = 0;
    float boardScale = 1;
    bool won = false;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};
