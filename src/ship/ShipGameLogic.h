#pragma once
// ShipGameLogic: the controller of one ship-mode level in the scene "ShipGame". It holds the
// level's pieces, each with its own job: the board (ShipBoard: cells, frame, tunnels,
// passengers, walks), the pier (ShipPier: ship queue and wait line), the end of the level
// (ShipLevelFlow: wait-line and stuck checks, loss, win) and the tap reading (ShipTapReader),
// and it is the level each passenger asks (IShipPassengerHost). It builds the level from the
// level file of the stored ship level and rebuilds it on "try again" (ClearMap). One per scene;
// the static gameLogic points to it while it lives, for what lives outside the board (the
// screens); the pieces it creates are handed what they need instead. Main thread only.
// Bad level data (a missing file, a tunnel pointing off the board) logs one line and the
// level is built as far as it makes sense; nothing here throws.
#include "config/ShipLevelCfg.h"
#include "platform/core/Component.h"
#include "shell/ClickedUIChecker.h"
#include "ship/ShipBoard.h"
#include "ship/ShipLevelFlow.h"
#include "ship/ShipPassengerHost.h"
#include "ship/ShipPier.h"
#include "ship/ShipSpriteBook.h"
#include "ship/ShipTapReader.h"

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class ShipGameLogic : public Component, public IClickedUIChecker, public IShipPassengerHost {
public:
    static ShipGameLogic* gameLogic;

    static constexpr float busPosY = ShipPier::busPosY;
    static constexpr float MapFirstY = -2.5f;  // z of row 0
    static constexpr std::array<float, 9> skinOffsetX = ShipPier::skinOffsetX;

    ShipGameLogic();

    // The ship skin in use and the board scale of the current build.
    int ShipSkin() const { return shipSkin; }
    float BoardScale() const { return board.Scale(); }
    int GridX() const { return board.Grid().Width(); }
    int GridY() const { return board.Grid().Height(); }

    // Cells.
    NodeExample* GetMapNodeEx(int x, int y) const { return board.GetMapNodeEx(x, y); }
    glm::vec3 GetMapNodePos(int x, int y) const { return board.GetMapNodePos(x, y); }
    static float BoardScaleFor(int gridX, int gridY) {
        return ShipBoard::BoardScaleFor(gridX, gridY);
    }
    static glm::vec3 CellLocalPos(int x, int y, int gridX) {
        return ShipBoard::CellLocalPos(x, y, gridX);
    }
    std::vector<Node*> GetEndPosList() const { return board.GetEndPosList(); }
    std::optional<std::vector<Node*>> FindPath(Node* start, Node* end) {
        return board.FindPath(start, end);
    }
    void CheckAllPassengerCanGo() { board.CheckAllPassengerCanGo(); }

    // The ship queue, pier ship first.
    const std::vector<Handle<ShipEx>>& Ships() const { return pier.Ships(); }
    void ShipMove(bool init) { pier.ShipMove(init); }
    bool CheckWaitPassenger(ShipEx* ship, bool justCheck) {
        return pier.CheckWaitPassenger(ship, justCheck);
    }
    // Ships with the cup flag that have sailed (no rule reads it).
    int CollectFlagCount() const { return pier.CollectFlagCount(); }

    // What the passengers ask (IShipPassengerHost).
    const NodeGrid& Grid() const override { return board.Grid(); }
    glm::vec3 GetMapNodePathPos(int x, int y) const override {
        return board.GetMapNodePathPos(x, y);
    }
    // The walk a tapped passenger on `start` takes: shortest over all exits, smallest x among
    // equals; nullopt when there is none.
    std::optional<std::vector<Node*>> FindExitPath(Node* start) override {
        return board.FindExitPath(start);
    }
    // Whether any exit can be reached from `start` (exits tried in increasing x).
    bool CanReachExit(Node* start) override { return board.CanReachExit(start); }
    ShipEx* GetCurBusEx() const override { return pier.GetCurBusEx(); }
    glm::vec3 BoardingPoint() const override { return boardPos; }
    NodeExample* GetWaitPos() override { return pier.GetWaitPos(); }
    void AddShipRoleToWait(ShipRoleInstance* role) override { pier.AddShipRoleToWait(role); }
    void Departed(Node* cell) override;
    const Node* LastDeparture() const override { return preBoardPassengerNode; }
    void CheckFail() override { flow.CheckFail(); }
    void CheckLogicFail() override { flow.CheckLogicFail(); }
    void RemovePassenger(ShipRoleInstance* role) override;
    void GameFail(int result) override { flow.GameFail(result); }
    const ShipSpriteBook* Sprites() const override { return &sprites; }

    // For the loss screen.
    void ResetFailOpend();
    void ClearMap();

    // A touch at this screen point: passes it to the passenger under it, unless an open
    // interface covers the point.
    void TapAt(const glm::vec2& screenPoint) { taps.TapAt(screenPoint); }
    bool CheckClickedUI(Canvas& canvas) override { return taps.OverInterface(canvas); }

    bool IsWon() const { return flow.IsWon(); }
    GameObject* WinEffect() const { return flow.WinEffect(); }

    const char* TypeName() const override { return "ShipGameLogic"; }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void LevelBuild();

    ShipSpriteBook sprites;
    ShipBoard board;
    ShipPier pier;
    ShipLevelFlow flow;
    ShipTapReader taps;
    Handle<GameObject> mainCamera;
    int shipSkin = 0;
    glm::vec3 boardPos{0, 0, 1};
    // Cell of the last departure from the board. Cleared on restart: the old cells are gone.
    Node* preBoardPassengerNode = nullptr;
};
