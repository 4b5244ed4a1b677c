/*
 * Builds a level's board from its config and keeps the views, frame pieces and passengers made for
 * it. Build makes the cells, then the frame, then links tunnels and creates passengers, and last
 * asks each passenger whether it can go. The grid holds the records, and cells holds their views
 * in the same row-major order. Path questions read the grid alone. Clear destroys the objects and
 * belongs before another Build, which only appends to frame and passengers.
 */
#include "ship/ShipBoard.h"

#include "common/PublicConst.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "ship/AStar.h"
#include "ship/DestroyAll.h"
#include "ship/ExitPathFinder.h"
#include "ship/NodeDisableEx.h"
#include "ship/NodeExample.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"

#include <algorithm>

ShipBoard::ShipBoard(IShipPassengerHost& level, const ShipSpriteBook& sprites)
    : level(level), sprites(sprites) {}

void ShipBoard::SetHolders(GameObject* mapHolder, GameObject* roleHolder) {
    mapParent = mapHolder;
    roleParent = roleHolder;
}

float ShipBoard::BoardScaleFor(int gridX, int gridY) {
    // A 7 x 9 board takes entry 7; a longer side of 2 or less takes entry 0, and 10 or more takes
    // entry 8.
    const int k = std::clamp(std::max(gridX, gridY) - 2, 0, 8);
    return PublicConst::mapScaleRate[k];
}

glm::vec3 ShipBoard::CellLocalPos(int x, int y, int gridX) {
    // Centres the row on x 0: width 5 runs from -2 to 2, width 4 from -1.5 to 1.5.
    const float half = static_cast<float>(gridX / 2);
    const float lx = gridX % 2 == 1 ? x - half : x - half + 0.5f;
    return {lx, 0, ShipGameLogic::MapFirstY - y};
}

NodeExample* ShipBoard::GetMapNodeEx(int x, int y) const {
    if (!grid.Inside(x, y)) return nullptr;
    const size_t i = static_cast<size_t>(y) * grid.Width() + x;
    return i < cells.size() ? cells[i].Get() : nullptr;
}

glm::vec3 ShipBoard::GetMapNodePos(int x, int y) const {
    return CellLocalPos(x, y, grid.Width());
}

glm::vec3 ShipBoard::GetMapNodePathPos(int x, int y) const {
    // Scaled by hand to match cells under the scaled holder; the holder's own position is not
    // added.
    return GetMapNodePos(x, y) * scale;
}

bool ShipBoard::Build(const ShipLevelCfg& cfg) {
    const int gx = std::max(cfg.gridX, 0);
    const int gy = std::max(cfg.gridY, 0);
    scale = BoardScaleFor(gx, gy);
    for (auto* holder : {mapParent.Get(), roleParent.Get()}) {
        if (holder) holder->transform().SetLocalScale(glm::vec3(scale));
    }
    std::vector<NodeExample*> order;
    if (!BuildCells(cfg, order)) return false;
    BuildFrame();
    // Needs every view in place, because a tunnel's out cell may come later in the order. An out
    // cell already served by its tunnel is skipped, as ReleasePassenger has asked for its
    // passenger.
    for (NodeExample* view : order) {
        if (view->data->IsTunnel()) {
            LinkTunnel(view);
            view->ReleasePassenger();
        } else if (!view->selfIsTunnelOutNodex && view->data->GetShipRole()) {
            CreateShipRole(view, nullptr);
        }
    }
    // Checked only once the passengers stand on the board; looping over a copy keeps the loop
    // valid if the list changes.
    const auto created = passengers;
    for (auto& p : created) {
        if (p) p->CheckCanGo(true);
    }
    return true;
}

bool ShipBoard::BuildCells(const ShipLevelCfg& cfg, std::vector<NodeExample*>& order) {
    const int gx = std::max(cfg.gridX, 0);
    const int gy = std::max(cfg.gridY, 0);
    grid = NodeGrid(gx, gy);
    bool shortFile = false;
    for (int x = 0; x < gx; ++x) {
        for (int y = 0; y < gy; ++y) {
            TileArray tile;
            if (y < static_cast<int>(cfg.tileMatrix.size()) &&
                x < static_cast<int>(cfg.tileMatrix[y].tileArray.size())) {
                // The config is indexed row first. A cell it lacks keeps a default record, so the
                // grid has no null nodes.
                tile = cfg.tileMatrix[y].tileArray[x];
            } else {
                shortFile = true;
            }
            grid.Set(x, y, std::make_unique<Node>(x, y, tile));
        }
    }
    if (shortFile)
        Log::Error("ShipGameLogic: level {} has fewer cells than {} x {}", cfg.id, gx, gy);

    cells.assign(static_cast<size_t>(gx) * gy, {});
    for (int x = 0; x < gx; ++x) {
        for (int y = 0; y < gy; ++y) {
            GameObject* obj =
                Resources::Instantiate("Prefab/MapNode", mapParent.Get(), GetMapNodePos(x, y), {});
            NodeExample* view = obj ? obj->GetComponent<NodeExample>() : nullptr;
            if (!view) {
                Log::Error("ShipGameLogic: Prefab/MapNode has no NodeExample");
                return false;
            }
            obj->SetName("x" + std::to_string(x) + "_y" + std::to_string(y));
            // The view borrows the node, which lives until the next Build replaces grid. ShowCell
            // reads the record and the pictures, so it comes after both are set.
            view->data = grid.At(x, y);
            view->Bind(this, &sprites);
            view->ShowCell();
            cells[static_cast<size_t>(y) * gx + x] = view;
            order.push_back(view);
        }
    }
    return true;
}

void ShipBoard::BuildFrame() {
    const int gx = grid.Width();
    const int gy = grid.Height();
    // Makes frame column 4 line up with board column 0: at width 5, b is 6 and column 4 lands on
    // -2.
    const int b = (gx + 8) / 2;
    for (int i = 0; i <= gx + 7; ++i) {
        for (int j = 0; j <= gy + 1; ++j) {
            // Skips the places taken by the board itself: a 5 x 6 board gets 13 x 8 - 30 = 74
            // pieces.
            if (!(j >= gy || i < 4 || i >= gx + 4)) continue;
            const float lx = gx % 2 == 1 ? static_cast<float>(i - b) : i - b + 0.5f;
            GameObject* obj = Resources::Instantiate("Prefab/MapDisable", mapParent.Get(),
                                                     {lx, 0, ShipGameLogic::MapFirstY - j}, {});
            NodeDisableEx* piece = obj ? obj->GetComponent<NodeDisableEx>() : nullptr;
            if (!piece) {
                Log::Error("ShipGameLogic: Prefab/MapDisable has no NodeDisableEx");
                return;
            }
            obj->SetName("disable x" + std::to_string(i) + "_y" + std::to_string(j));
            piece->SetData(i, j, gx, gy, this);
            frame.emplace_back(piece);
        }
    }
}

void ShipBoard::LinkTunnel(NodeExample* tunnel) {
    const Node* t = tunnel->data;
    int ox = t->X, oy = t->Y;
    // Orientation 0 points towards the exit row: from (2, 3) the values 0 to 3 give (2, 2), (3,
    // 3), (2, 4) and (1, 3).
    switch (t->TileArray->cellOrientation) {
        case 0:
            oy -= 1;
            break;
        case 1:
            ox += 1;
            break;
        case 2:
            oy += 1;
            break;
        case 3:
            ox -= 1;
            break;
        default:
            Log::Error("ShipGameLogic: tunnel ({}, {}) has orientation {}", t->X, t->Y,
                       t->TileArray->cellOrientation);
            return;
    }
    NodeExample* out = GetMapNodeEx(ox, oy);
    // A tunnel left unlinked keeps its queue, and ReleasePassenger then just redraws its count.
    if (!out || out->data->Disable || out->data->IsTunnel()) {
        Log::Error("ShipGameLogic: tunnel ({}, {}) has no usable out cell", t->X, t->Y);
        return;
    }
    tunnel->tunnelOutNodeEx = out;
    out->MyTunnelEx = tunnel;
}

ShipRoleInstance* ShipBoard::CreateShipRole(NodeExample* cell, NodeExample* from) {
    if (!cell || !cell->data || !cell->data->GetShipRole()) return nullptr;
    GameObject* obj = Resources::Instantiate("Prefab/ShipRoleModel", roleParent.Get());
    ShipRoleInstance* role = obj ? obj->GetComponent<ShipRoleInstance>() : nullptr;
    if (!role) {
        Log::Error("ShipGameLogic: Prefab/ShipRoleModel has no ShipRoleInstance");
        if (obj) GameObject::Destroy(obj);
        return nullptr;
    }
    const glm::vec3 cellPos = GetMapNodePathPos(cell->data->X, cell->data->Y);
    obj->transform().SetPosition(cellPos);
    role->SetData(cell, &level);
    // A releasing tunnel passes itself as from, so the figure's move starts at the tunnel's cell.
    if (from && from->data) {
        role->StartBornMove(GetMapNodePathPos(from->data->X, from->data->Y), cellPos);
    }
    cell->shiRoleInst = role;
    passengers.emplace_back(role);
    return role;
}

void ShipBoard::CheckAllPassengerCanGo() {
    const auto all = passengers;
    for (auto& p : all) {
        if (p) p->CheckCanGo(false);
    }
}

void ShipBoard::RemovePassenger(ShipRoleInstance* role) {
    const Handle<ShipRoleInstance> h(role);
    passengers.erase(std::remove(passengers.begin(), passengers.end(), h), passengers.end());
    if (role) GameObject::Destroy(&role->gameObject());
}

// The grid's nodes stay until the next Build.
void ShipBoard::Clear() {
    DestroyAll(cells);
    DestroyAll(frame);
    DestroyAll(passengers);
}

std::vector<Node*> ShipBoard::GetEndPosList() const {
    std::vector<Node*> exits;
    for (int x = 0; x < grid.Width(); ++x) {
        Node* n = grid.At(x, 0);
        if (n && n->IsWalkable()) exits.push_back(n);
    }
    return exits;
}

std::optional<std::vector<Node*>> ShipBoard::FindPath(Node* start, Node* end) {
    // Parent lives on the shared nodes, so links from an earlier search are wiped first.
    grid.ClearParents();
    return AStar::FindPath(grid, start, end);
}

std::optional<std::vector<Node*>> ShipBoard::FindExitPath(Node* start) const {
    if (!start) return std::nullopt;
    const PathGrid walk = grid.Walkability();
    // The start's own passenger makes its cell unwalkable, which does not matter because the flood
    // never tests the start.
    auto points = ExitPathFinder::ShortestExitPath(walk, {start->X, start->Y},
                                                   ExitPathFinder::ExitCells(walk));
    if (!points) return std::nullopt;
    std::vector<Node*> path;
    for (const GridPoint& p : *points) path.push_back(grid.At(p.x, p.y));
    return path;
}

bool ShipBoard::CanReachExit(Node* start) const {
    if (!start) return false;
    // Cheaper than FindExitPath when only yes or no is needed: the flood stops at the first exit
    // and no walk is built.
    const PathGrid walk = grid.Walkability();
    return ExitPathFinder::CanReachAnyExit(walk, {start->X, start->Y},
                                           ExitPathFinder::ExitCells(walk));
}
