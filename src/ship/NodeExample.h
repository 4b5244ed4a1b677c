#pragma once
// NodeExample: the view of one ship-mode cell or wait slot: the floor tile, the blocked-cell
// shape, the tunnel picture and its count, and the links between a tunnel and the cell it
// feeds. Lives on the "Prefab/MapNode" instance; created and destroyed by the board (cells)
// or the pier (wait slots); board cells are bound to their board when created. Main thread.
// Missing template children are skipped.
#include "platform/core/Component.h"
#include "ship/DisableMapNodeType.h"
#include "ship/Node.h"

#include <array>
#include <memory>
#include <string>

class ShipBoard;
class ShipRoleInstance;
class ShipSpriteBook;

class NodeExample : public Component {
public:
    // The record behind the view. Board cells point into the level's grid; wait slots own theirs.
    Node* data = nullptr;
    std::unique_ptr<Node> ownedData;

    Handle<GameObject> normal;
    Handle<GameObject> Disable;
    std::array<Handle<GameObject>, 4> tunnelObjs;
    std::array<Handle<GameObject>, 2> tunnelLeftCount;
    Handle<NodeExample> tunnelOutNodeEx;
    Handle<NodeExample> MyTunnelEx;
    bool selfIsTunnelOutNodex = false;
    Handle<::ShipRoleInstance> shiRoleInst;
    // Wait slots: the passenger holding the slot.
    Handle<::ShipRoleInstance> ShipRoleInstance;
    int roundDisable = static_cast<int>(DisableMapNodeType::BigFull);
    Handle<GameObject> disableMapRes;

    bool IsWaitSlot() const { return !data || !data->TileArray; }
    bool IsEmpty() const { return !ShipRoleInstance; }
    bool HasPassenger() const { return static_cast<bool>(ShipRoleInstance); }

    // Board cells: the board they belong to (read for the shape, asked for the passengers a
    // tunnel releases) and the pictures.
    void Bind(ShipBoard* board, const ShipSpriteBook* sprites);
    // Shows the cell as its record says; a blocked cell picks its shape over the next frames.
    void ShowCell();
    // A passenger has left this cell: a tunnel feeding it sends its next passenger.
    void SendPassenger();
    // Tunnel: moves the next queued passenger into the out cell and redraws the count.
    void ReleasePassenger();
    void RefreshTunnelCount();
    // The shape the cell's bit set gives before the second look (tests call it directly).
    static int ShapeBits(const class NodeGrid& grid, int x, int y);

    // The digit sprites of the tunnel count ("Sprite/NumFont/<d>"), empty when hidden.
    const std::array<std::string, 2>& TunnelCountSprites() const { return countSprites; }
    // The count as the player reads it ("12"), empty when not a tunnel.
    std::string TunnelCountText() const;
    bool ShapeChosen() const { return shapeChosen; }
    DisableMapNodeType Shape() const { return static_cast<DisableMapNodeType>(roundDisable); }

    const char* TypeName() const override { return "NodeExample"; }
    void Awake() override;

private:
    Routine ChooseShape();
    void CreateShape();

    ShipBoard* board = nullptr;
    const ShipSpriteBook* sprites = nullptr;
    std::array<std::string, 2> countSprites;
    bool shapeChosen = false;
};
