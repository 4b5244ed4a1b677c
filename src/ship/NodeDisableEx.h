#pragma once
// NodeDisableEx: one cell of the frame drawn around the ship-mode board (four columns each side,
// two rows below; the pier side stays open). It picks its shape from its place and from the
// board cells beside it, one frame after it is created (some look once more a frame later).
// Lives on the "Prefab/MapDisable" instance; created, given its board, and destroyed by the
// board (ShipBoard). Main thread. Without a board every board cell reads as open.
#include "platform/core/Component.h"
#include "ship/DisableMapNodeType.h"

class ShipBoard;

class NodeDisableEx : public Component {
public:
    int selfX = 0;
    int selfY = 0;
    int sizeX = 0;
    int sizeY = 0;
    int roundDisable = static_cast<int>(DisableMapNodeType::BigFull);
    bool forceSet = false;
    Handle<GameObject> Disable;
    Handle<GameObject> disableMapRes;

    void SetData(int x, int y, int gridX, int gridY, const ShipBoard* board);
    bool ShapeChosen() const { return shapeChosen; }
    DisableMapNodeType Shape() const { return static_cast<DisableMapNodeType>(roundDisable); }

    const char* TypeName() const override { return "NodeDisableEx"; }
    void Awake() override;

private:
    Routine ChooseShape();
    void FirstLook();
    void SecondLook();
    void CreateShape();
    struct BoardCell {
        bool blocked = false;
        int shape = static_cast<int>(DisableMapNodeType::BigFull);
    };
    // The shape of a board cell, as the frame reads it; unblocked or missing cells read as open.
    BoardCell Board(int x, int y) const;

    const ShipBoard* board = nullptr;
    bool shapeChosen = false;
};
