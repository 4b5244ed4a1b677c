/*
 * Shows one cell from its Node record and works the tunnel chain. ShowCell switches the child
 * objects and, for a blocked cell, starts ChooseShape, which can take two frames because cells
 * read each other's roundDisable. ReleasePassenger moves a queued role from a tunnel's record to
 * its out cell and asks the board for a figure; SendPassenger, called on the out cell, leads back
 * to it. On board cells, data and Bind come before ShowCell, since a tunnel draws its count at
 * once.
 */
#include "ship/NodeExample.h"

#include "common/PublicConst.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "ship/NodeGrid.h"
#include "ship/ShipBoard.h"
#include "ship/ShipSpriteBook.h"

void NodeExample::Awake() {
    GameObject& self = gameObject();
    normal = self.FindChild("normal");
    Disable = self.FindChild("Disable");
    for (int i = 0; i < 4; ++i) tunnelObjs[i] = self.FindChild("Tunnel/" + std::to_string(i));
    for (int i = 0; i < 2; ++i) {
        tunnelLeftCount[i] = self.FindChild("TunnelCount/Digit" + std::to_string(i));
    }
}

void NodeExample::Bind(ShipBoard* owner, const ShipSpriteBook* pictures) {
    board = owner;
    sprites = pictures;
}

namespace {
void SetShown(const Handle<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void NodeExample::ShowCell() {
    const bool waitSlot = IsWaitSlot();
    // Tunnel wins over blocked: a record with both flags shows the tunnel and picks no shape.
    const bool tunnel = !waitSlot && data->IsTunnel();
    const bool blocked = !waitSlot && !tunnel && data->Disable;
    SetShown(normal, !blocked);
    SetShown(Disable, blocked);
    const int orientation = tunnel ? data->TileArray->cellOrientation : -1;
    for (int i = 0; i < 4; ++i) SetShown(tunnelObjs[i], i == orientation);
    if (tunnel) {
        RefreshTunnelCount();
    } else {
        for (auto& d : tunnelLeftCount) SetShown(d, false);
    }
    if (blocked) StartRoutine(ChooseShape());
}

void NodeExample::SendPassenger() {
    if (selfIsTunnelOutNodex && MyTunnelEx) MyTunnelEx->ReleasePassenger();
}

void NodeExample::ReleasePassenger() {
    if (!data || !data->IsTunnel()) return;
    if (!data->shipRoleList.empty() && tunnelOutNodeEx && tunnelOutNodeEx->data) {
        NodeExample* out = tunnelOutNodeEx.Get();
        // The role goes into the out cell before the tunnel drops its front, and before
        // CreateShipRole, which returns null for a cell without a role.
        out->data->AddShipRole(data->shipRoleList.front());
        data->MinusShipRole();
        out->selfIsTunnelOutNodex = true;
        if (board) board->CreateShipRole(out, this);
    }
    RefreshTunnelCount();
}

void NodeExample::RefreshTunnelCount() {
    if (!data || !data->IsTunnel()) return;
    const int n = data->GetLeftPassengerCount();
    int orientation = data->TileArray->cellOrientation;
    if (orientation < 0 || orientation > 3) orientation = 0;
    const float z = PublicConst::TunnelNumPosZ[orientation];
    auto place = [&](int digitIndex, int digit, glm::vec3 pos, bool movePos) {
        countSprites[digitIndex] = "Sprite/NumFont/" + std::to_string(digit);
        if (GameObject* o = tunnelLeftCount[digitIndex].Get()) {
            o->SetActive(true);
            ShipSpriteBook::Show(sprites, o, countSprites[digitIndex]);
            if (movePos) o->transform().SetLocalPosition(pos);
        }
    };
    // Digit 0 holds the ones: 7 stands alone at x 0, while 12 puts the 2 at x 0.12 and the 1 in
    // digit 1, whose position is left as it is.
    if (n < 10) {
        place(0, n, {0, 1.84f, z}, true);
        countSprites[1].clear();
        SetShown(tunnelLeftCount[1], false);
    } else {
        place(0, n % 10, {0.12f, 1.84f, z}, true);
        place(1, (n / 10) % 10, {}, false);
    }
}

std::string NodeExample::TunnelCountText() const {
    if (!data || !data->IsTunnel()) return {};
    // The digit is the last character of the sprite path, so "Sprite/NumFont/7" reads as 7; a
    // hidden digit has an empty path and adds nothing.
    auto digit = [](const std::string& sprite) {
        return sprite.empty() ? std::string() : sprite.substr(sprite.size() - 1);
    };
    return digit(countSprites[1]) + digit(countSprites[0]);
}

// A set bit means a closed side. The left, right and bottom edges count as closed: in a 5 x 6
// grid, cell (0, 5) with no blocked neighbours gets Left and Down.
int NodeExample::ShapeBits(const NodeGrid& grid, int x, int y) {
    auto blocked = [&](int cx, int cy) {
        const Node* n = grid.At(cx, cy);
        return n && n->Disable;
    };
    int bits = 0;
    if (x == 0 || blocked(x - 1, y)) bits |= DisableBits::Left;
    // Above row 0 lies the pier: open.
    if (y > 0 && blocked(x, y - 1)) bits |= DisableBits::Up;
    if (x == grid.Width() - 1 || blocked(x + 1, y)) bits |= DisableBits::Right;
    if (y == grid.Height() - 1 || blocked(x, y + 1)) bits |= DisableBits::Down;
    return bits;
}

namespace {
bool IsPlainCorner(int v) {
    return v == 3 || v == 6 || v == 9 || v == 12;
}
bool NameHas(int v, const char* part) {
    return EnumName(static_cast<DisableMapNodeType>(v)).find(part) != std::string::npos;
}
}  // namespace

Routine NodeExample::ChooseShape() {
    co_await NextFrame();
    if (!board || !data) co_return;
    const NodeGrid& grid = board->Grid();
    const int x = data->X;
    const int y = data->Y;
    int v = ShapeBits(grid, x, y);
    // Stored before the second wait, because neighbours and frame pieces read it meanwhile.
    roundDisable = v;
    if (v != 15 && !IsPlainCorner(v)) {
        if (v == 7 || v == 13) roundDisable = static_cast<int>(DisableMapNodeType::Two2);
        if (v == 11 || v == 14) roundDisable = static_cast<int>(DisableMapNodeType::Two1);
        CreateShape();
        co_return;
    }
    co_await NextFrame();
    bool allFull = true;
    bool cornerBeside = false;
    const int dx[4] = {-1, 0, 1, 0};
    const int dy[4] = {0, -1, 0, 1};
    for (int d = 0; d < 4; ++d) {
        const int nx = x + dx[d];
        const int ny = y + dy[d];
        if (!grid.Inside(nx, ny)) continue;
        NodeExample* view = board->GetMapNodeEx(nx, ny);
        const int shape = view ? view->roundDisable : 15;
        const bool blocked = grid.At(nx, ny)->Disable;
        // The Disable test is needed because an open neighbour's view still holds the BigFull
        // default, whose name would pass.
        if (!blocked ||
            !(NameHas(shape, "Full") || NameHas(shape, "Cross") || NameHas(shape, "Two")))
            allFull = false;
        if (NameHas(shape, "Corner")) cornerBeside = true;
    }
    if (allFull) {
        roundDisable = static_cast<int>(DisableMapNodeType::BigFull);
    } else if (IsPlainCorner(v)) {
        // A corner with no corner beside it and away from these three edges keeps its plain value
        // v.
        if (cornerBeside || x == 0 || x == grid.Width() - 1 || y == grid.Height() - 1) {
            switch (v) {
                case 3:
                    roundDisable = static_cast<int>(DisableMapNodeType::Corner1Big);
                    break;
                case 6:
                    roundDisable = static_cast<int>(DisableMapNodeType::Corner2Big);
                    break;
                case 12:
                    roundDisable = static_cast<int>(DisableMapNodeType::Corner3Big);
                    break;
                // Only 9 is left here, as IsPlainCorner admits just 3, 6, 9 and 12.
                default:
                    roundDisable = static_cast<int>(DisableMapNodeType::Corner4Big);
                    break;
            }
        }
    } else {
        // Only v == 15 gets here, with some neighbour open or of another shape kind.
        roundDisable = static_cast<int>(DisableMapNodeType::Cross);
    }
    CreateShape();
}

void NodeExample::CreateShape() {
    // Set even when there is no holder, so ShapeChosen reports the decision and not the picture.
    shapeChosen = true;
    const std::string path = "Prefab/DisableNode/" + EnumName(Shape());
    GameObject* holder = Disable.Get();
    if (!holder) return;
    disableMapRes = Resources::Instantiate(path, holder, glm::vec3(0), glm::vec3(0));
}
