/*
 * Picks and builds the picture of one border piece around the board. SetData stores the place and
 * starts ChooseShape, which waits a frame, takes FirstLook, may take SecondLook a frame later, and
 * ends in CreateShape. The looks share roundDisable and forceSet and read the neighbouring cells
 * through Board.
 */
#include "ship/NodeDisableEx.h"

#include "platform/resources/Resources.h"
#include "ship/NodeExample.h"
#include "ship/ShipBoard.h"

namespace {

using T = DisableMapNodeType;

}  // namespace

NodeDisableEx::BoardCell NodeDisableEx::Board(int x, int y) const {
    BoardCell c;
    if (!board) return c;
    const Node* n = board->Grid().At(x, y);
    if (!n) return c;
    c.blocked = n->Disable;
    if (NodeExample* view = board->GetMapNodeEx(x, y)) c.shape = view->roundDisable;
    return c;
}

void NodeDisableEx::Awake() {
    Disable = gameObject().FindChild("Disable");
}

void NodeDisableEx::SetData(int x, int y, int gridX, int gridY, const ShipBoard* owner) {
    board = owner;
    selfX = x;
    selfY = y;
    sizeX = gridX;
    sizeY = gridY;
    if (Disable) Disable->SetActive(true);
    StartRoutine(ChooseShape());
}

Routine NodeDisableEx::ChooseShape() {
    // Board cells also store their first shape one frame after being shown, so a look taken now
    // would find the BigFull default.
    co_await NextFrame();
    FirstLook();
    if (roundDisable == static_cast<int>(T::BigFull) && !forceSet) {
        co_await NextFrame();
        SecondLook();
    }
    CreateShape();
}

// Frame column 3 stands left of board column 0 and column sizeX + 4 right of the last one;
// frame row sizeY lies under the board's last row.
void NodeDisableEx::FirstLook() {
    // Board column is frame column minus 4: with sizeX 5, columns 4 to 8 match the board, and
    // right is 9.
    const int left = 3;
    const int right = sizeX + 4;
    const bool besideColumn = selfX == left || selfX == right;
    const bool outer = selfX < left || selfX > right;
    auto set = [&](T t, bool force) {
        roundDisable = static_cast<int>(t);
        forceSet = force;
    };
    if (selfY == sizeY + 1) return set(T::BigBottomSide, true);
    if (selfY == sizeY) {
        if (besideColumn) return set(T::Cross, true);
        if (outer) return set(T::BigFull, true);
        const BoardCell above = Board(selfX - 4, sizeY - 1);
        if (!above.blocked) return set(T::Side2, true);
        // Not forced, because the cell above may still change its shape in its own second pass.
        return set(IsCornerKind(static_cast<T>(above.shape)) ? T::Cross : T::BigFull, false);
    }
    if (selfY == 0) {
        if (selfX == left) return set(Board(0, 0).blocked ? T::Two2 : T::Corner4, true);
        if (selfX == right) return set(Board(sizeX - 1, 0).blocked ? T::Two2 : T::Corner3, true);
        return set(T::Side2, true);
    }
    if (outer) return set(T::BigFull, true);
    const BoardCell beside = Board(selfX == left ? 0 : sizeX - 1, selfY);
    if (!beside.blocked) return set(selfX == left ? T::Side3 : T::Side1, true);
    set(IsCornerKind(static_cast<T>(beside.shape)) ? T::Cross : T::BigFull, false);
}

// Reached only with an unforced BigFull, so the neighbour was blocked at the first look. A
// neighbour shape of 14 or less now replaces it, except 5 under the last row.
void NodeDisableEx::SecondLook() {
    if (selfX == 3) {
        if (Board(0, selfY).shape <= 14) roundDisable = static_cast<int>(T::Cross);
    } else if (selfX == sizeX + 4) {
        if (Board(sizeX - 1, selfY).shape <= 14) roundDisable = static_cast<int>(T::Cross);
    } else if (selfY == sizeY) {
        const int above = Board(selfX - 4, sizeY - 1).shape;
        if (above <= 14 && above != 5) roundDisable = static_cast<int>(T::Side2);
    }
}

void NodeDisableEx::CreateShape() {
    shapeChosen = true;
    GameObject* holder = Disable ? Disable.Get() : &gameObject();
    // The enum entry's name is also the prefab's name, so the two have to be renamed together.
    disableMapRes = Resources::Instantiate("Prefab/DisableNode/" + EnumName(Shape()), holder,
                                           glm::vec3(0), glm::vec3(0));
}
